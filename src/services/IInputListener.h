#pragma once
#include "engine/base/Vector.h"

namespace services {

// A receiver of board touches, as world points.
class IInputListener {
 public:
  virtual ~IInputListener() = default;
  virtual void OnTouchBegan(int touchFingerId, engine::Vec3 touchPosition) = 0;
  virtual void OnTouchMoved(int touchFingerId, engine::Vec3 touchPosition) = 0;
  virtual void OnTouchCanceled(int touchFingerId, engine::Vec3 touchPosition) = 0;
  virtual void OnTouchEnded(int touchFingerId, engine::Vec3 touchPosition) = 0;
};

}  // namespace services
