/*
 * On start, a routine looks up the particle duration, waits that many seconds and destroys the
 * object.
 */
#include "interface/AutoDestroyParticles.h"

#include "engine/drawing/ParticleSystem.h"
#include "engine/objects/Object.h"

namespace interface {

namespace {
float DurationOf(const engine::Object& object) {
  auto* particles = object.getComponentInChildren<engine::ParticleSystem>(true);
  return particles ? particles->duration : 0.0f;
}
}  // namespace

void AutoDestroyParticles::start() { startRoutine(DestroyLater()); }

engine::Routine AutoDestroyParticles::DestroyLater() {
  // The duration is read once, before the wait, and is 0 without a particle system.
  co_await engine::WaitSeconds{DurationOf(*object())};
  object()->destroy();
}

}  // namespace interface
