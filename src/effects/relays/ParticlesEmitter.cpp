/*
 * Instantiates the configured particle template at its object's world position. An empty path
 * skips the load, and a template that fails to load emits nothing.
 */
#include "effects/relays/ParticlesEmitter.h"

#include "engine/objects/Object.h"
#include "engine/objects/Resources.h"
#include "world/registry/ParticlesHelper.h"

namespace effects {

bool ParticlesEmitter::ApplyEffect(const std::string&, world::EventArgs*) {
  if (auto prefab = particlesPrefab.empty() ? nullptr : engine::Resources::loadTemplate(particlesPrefab))
    world::ParticlesHelper::EmitParticles(prefab->instantiate(), object()->worldPosition());
  return false;
}

}  // namespace effects
