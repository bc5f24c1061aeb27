/*
 * Takes the particle duration into `delay` once, on awake; each enable then starts a routine that
 * waits that long and deactivates the object.
 */
#include "interface/AutoHideParticles.h"

#include "engine/drawing/ParticleSystem.h"
#include "engine/objects/Object.h"

namespace interface {

void AutoHideParticles::awake() {
  auto* particles = object()->getComponentInChildren<engine::ParticleSystem>(true);
  // Overwrites whatever `delay` held before.
  delay = particles ? particles->duration : 0.0f;
}

void AutoHideParticles::onEnable() { startRoutine(HideLater()); }

engine::Routine AutoHideParticles::HideLater() {
  co_await engine::WaitSeconds{delay};
  object()->setActive(false);
}

}  // namespace interface
