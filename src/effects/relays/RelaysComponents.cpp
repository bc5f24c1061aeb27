#include "effects/relays/RelaysComponents.h"

#include "effects/relays/ActivateOrDeactivateGameObject.h"
#include "effects/relays/ActivateOrDeactivateGameObjectWithConditions.h"
#include "effects/relays/AddComponent.h"
#include "effects/relays/CameraShakeOneShot.h"
#include "effects/relays/CameraShaker.h"
#include "effects/relays/FixedSortingOrder.h"
#include "effects/relays/HideGround.h"
#include "effects/relays/MeleeAttackAnimation.h"
#include "effects/relays/ParticlesEmitter.h"
#include "effects/relays/RandomSoundEmitter.h"
#include "effects/relays/SoundEmitterWithConditions.h"
#include "effects/relays/TriggerAnimator.h"
#include "engine/objects/ComponentRegistry.h"

namespace effects {

void registerRelaysComponents() {
  auto& registry = engine::ComponentRegistry::instance();
  registry.add<ActivateOrDeactivateGameObject>("ActivateOrDeactivateGameObject");
  registry.add<ActivateOrDeactivateGameObjectWithConditions>("ActivateOrDeactivateGameObjectWithConditions");
  registry.add<AddComponent>("AddComponent");
  registry.add<CameraShaker>("CameraShaker");
  registry.add<CameraShakeOneShot>("CameraShakeOneShot");
  registry.add<FixedSortingOrder>("FixedSortingOrder");
  registry.add<HideGround>("HideGround");
  registry.add<MeleeAttackAnimation>("MeleeAttackAnimation");
  registry.add<ParticlesEmitter>("ParticlesEmitter");
  registry.add<RandomSoundEmitter>("RandomSoundEmitter");
  registry.add<SoundEmitter>("SoundEmitter");
  registry.add<SoundEmitterWithConditions>("SoundEmitterWithConditions");
  registry.add<TriggerAnimator>("TriggerAnimator");
}

}  // namespace effects
