#pragma once
#include "engine/objects/ComponentRegistry.h"

namespace interface {

// Turns its object slowly about the vertical axis: one degree a second.
class RotateY : public engine::Component {
 protected:
  void update() override;
};

}  // namespace interface
