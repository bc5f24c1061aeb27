/*
 * Connects a component's own flags to its object and runtime. Enabling, routines and destruction
 * are passed on to them, and without an object these calls start or stop nothing.
 */
#include "engine/objects/Component.h"

#include "engine/base/Log.h"
#include "engine/objects/Runtime.h"

namespace engine {

Component::~Component() = default;

const std::string& Component::unregisteredName() {
  static const std::string none;
  return none;
}

void Component::update() {
  // Reached when a class has no update() of its own, or its override calls this one; either way
  // the per-frame calls end.
  wantsUpdates_ = false;
  if (object_) object_->runtime_.stopUpdating(*this);
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is kept even when no callback can run yet.
  if (!object_) return;
  if (enabled) {
    if (object_->activeInHierarchy()) object_->enableComponent(*this);
  } else {
    object_->disableComponent(*this);
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && object_ && object_->activeInHierarchy();
}

RoutineHandle Component::startRoutine(Routine routine) {
  if (!object_ || !object_->activeInHierarchy() || destroyedCalled_) {
    Log::debug("A routine was not started: its object is inactive");
    return {};
  }
  return object_->runtime_.routines().start(*this, std::move(routine));
}

void Component::stopRoutine(const RoutineHandle& routine) {
  if (object_) object_->runtime_.routines().stop(routine);
}

void Component::stopAllRoutines() {
  if (object_) object_->runtime_.routines().stopAll(*this);
}

void Component::destroy() {
  // The flag set below makes repeated calls request destruction only once.
  if (destroyRequested_ || !object_) return;
  destroyRequested_ = true;
  object_->runtime_.requestDestroy(*this);
}

}  // namespace engine
