#pragma once
#include "engine/objects/ComponentRegistry.h"

namespace interface {

// The hero's description, written once when the widget first becomes active.
class HeroSpecialSkills : public engine::Component {
 protected:
  void start() override;
};

}  // namespace interface
