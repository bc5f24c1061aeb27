#pragma once
#include "engine/objects/Object.h"
#include "engine/base/Vector.h"

namespace world {

// Starts a particle object that already exists and arranges its end: destroyed when its
// particles are over, or only hidden so that it can be emitted again. The end is the job of
// the components "AutoDestroyParticles" and "AutoHideParticles", found by class name.
class ParticlesHelper {
 public:
  static void EmitParticles(engine::Object* particles, engine::Vec3 worldPosition);
  static void EmitParticles(engine::Object* particles, engine::Object* parent);
  static void EmitThenHideParticles(engine::Object* particles, engine::Object* parent);
  // A new copy burst where it was made, before it was moved: its particles start again here.
  static void MoveTo(engine::Object& copy, engine::Vec3 worldPosition);

 private:
  // A copy made active elsewhere has already burst there: its playing systems start again.
  static void Restart(engine::Object& copy);
  static void placeUnder(engine::Object& particles, engine::Object* parent);
};

}  // namespace world
