#pragma once
#include <string>

#include "engine/objects/ComponentRegistry.h"

namespace interface {

// On the board: how many stages are left before the boss's, or "Boss!" on the stage before it.
class BossDistanceRichText : public engine::Component {
 public:
  static std::string Text(int stageNumber, int stagesBeforeBoss);

 protected:
  void awake() override;
};

}  // namespace interface
