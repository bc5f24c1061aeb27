/*
 * Starts a single routine that waits `time` seconds and then destroys the component's object.
 */
#include "interface/AutoDestroyObject.h"

namespace interface {

void AutoDestroyObject::start() { startRoutine(DestroyLater()); }

engine::Routine AutoDestroyObject::DestroyLater() {
  co_await engine::WaitSeconds{time};
  object()->destroy();
}

}  // namespace interface
