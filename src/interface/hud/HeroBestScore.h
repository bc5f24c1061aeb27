#pragma once
#include <string>

#include "engine/objects/ComponentRegistry.h"

namespace interface {

// The best score saved for one hero, written once when the widget first becomes active.
class HeroBestScore : public engine::Component {
 public:
  std::string heroId;

  static void describeFields(engine::Fields<HeroBestScore>& f) { f.add("heroId", &HeroBestScore::heroId); }

 protected:
  void start() override;
};

}  // namespace interface
