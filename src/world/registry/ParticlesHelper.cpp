/*
 * Places an existing particle object, restarts what is already playing, activates it and attaches
 * the component that will end it. The position is set before Restart, so the new burst starts at
 * the final place.
 */
#include "world/registry/ParticlesHelper.h"

#include "engine/objects/ComponentRegistry.h"
#include "engine/drawing/ParticleSystem.h"

namespace world {

namespace {
void attach(engine::Object& particles, const char* className) {
  engine::ComponentRegistry::instance().findOrAdd(particles, className);
}
}  // namespace

void ParticlesHelper::EmitParticles(engine::Object* particles, engine::Vec3 worldPosition) {
  if (!particles) return;
  MoveTo(*particles, worldPosition);
  particles->setActive(true);
  attach(*particles, "AutoDestroyParticles");
}

void ParticlesHelper::EmitParticles(engine::Object* particles, engine::Object* parent) {
  if (!particles) return;
  placeUnder(*particles, parent);
  attach(*particles, "AutoDestroyParticles");
}

// Unlike the EmitParticles overloads, leaves the object alive afterwards, so the caller can keep
// it and emit it again.
void ParticlesHelper::EmitThenHideParticles(engine::Object* particles, engine::Object* parent) {
  if (!particles) return;
  placeUnder(*particles, parent);
  attach(*particles, "AutoHideParticles");
}

void ParticlesHelper::MoveTo(engine::Object& copy, engine::Vec3 worldPosition) {
  copy.setWorldPosition(worldPosition);
  Restart(copy);
}

void ParticlesHelper::Restart(engine::Object& copy) {
  for (auto* particles : copy.getComponentsInChildren<engine::ParticleSystem>()) {
    // Systems not set to play on awake, or not playing now, are left alone, so a stopped one is
    // not started by a move.
    if (!particles->playOnAwake || !particles->isPlaying()) continue;
    // Removes the particles already emitted at the old place before the system plays again.
    particles->clear();
    particles->play();
  }
}

void ParticlesHelper::placeUnder(engine::Object& particles, engine::Object* parent) {
  particles.setParent(parent, false);
  particles.localPosition = {0, 0, 0};
  Restart(particles);
  particles.setActive(true);
}

}  // namespace world
