#pragma once
#include "interface/visuals/NewLevelListener.h"

namespace interface {

// A tall board object on the bottom row of a stage is drawn over what stands above it.
class TopLayerOnNewLevel : public NewLevelListener {
 public:
  static constexpr int kTopOrder = 100;

 protected:
  void OnNewLevel() override;
};

}  // namespace interface
