#pragma once
#include "engine/objects/ComponentRegistry.h"

namespace interface {

// The hero's score, written once when the widget first becomes active.
class HeroScore : public engine::Component {
 protected:
  void start() override;
};

}  // namespace interface
