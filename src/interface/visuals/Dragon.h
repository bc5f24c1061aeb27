#pragma once
#include "engine/objects/ComponentRegistry.h"

namespace interface {

// A creature of the scenery whose animation shakes the screen when it lands or roars.
class Dragon : public engine::Component {
 public:
  void CameraShakeEvent();
};

}  // namespace interface
