/*
 * Carries a number from an effect to the entities above it, shows particles and animations, and
 * weighs proposals for computer characters. The count of answers from FireUpwards decides how many
 * particles appear and whether FireUpwardsAndPay settles item and spell. The proposals by missing
 * health and by missing mana read different components but share one draw in ProposeByMissing. The
 * class keeps no state of its own.
 */
#include "effects/vital/VitalRules.h"

#include "effects/core/Effect.h"
#include "effects/core/EffectRules.h"
#include "engine/objects/Object.h"
#include "engine/objects/Resources.h"
#include "engine/objects/Template.h"
#include "loot/Loot.h"
#include "loot/spells/SpellCaster.h"
#include "world/RandomHelper.h"
#include "world/board/InGameEntity.h"
#include "world/health/IsAlive.h"
#include "world/registry/AnimatedPrefabManager.h"
#include "world/registry/ParticlesHelper.h"

namespace effects {

namespace {
engine::Vec3 Above(const engine::Object& object, float height) {
  engine::Vec3 position = object.worldPosition();
  position.y += height;
  return position;
}
}  // namespace

int VitalRules::FireUpwards(engine::Object& object, const std::string& eventId, int value,
                            const std::string& particlesPrefab) {
  world::EventArgs args(value);
  const int answered = EffectRules::FireUpwards(object, eventId, &args);
  // Two answers make two copies at the same spot. With an empty name each Emit returns at once,
  // which is how the mana effects ask for no particles.
  for (int i = 0; i < answered; ++i) Emit(particlesPrefab, object);
  return answered;
}

bool VitalRules::FireUpwardsAndPay(Effect& effect, const std::string& eventId, int value,
                                   const std::string& particlesPrefab) {
  // Leaves before both checks when nobody answered, so an effect without result is not paid for.
  if (FireUpwards(*effect.object(), eventId, value, particlesPrefab) == 0) return false;
  effect.CheckItem();
  effect.CheckSpell();
  return true;
}

void VitalRules::Emit(const std::string& prefab, engine::Object& at, float height) {
  if (prefab.empty()) return;
  // A template that cannot be loaded shows nothing, and the caller is not told.
  if (auto made = engine::Resources::loadTemplate(prefab))
    world::ParticlesHelper::MoveTo(*made->instantiate(), Above(at, height));
}

void VitalRules::PlayAboveOwner(engine::Object& object, const std::string& animationId) {
  auto* animations = world::AnimatedPrefabManager::instance;
  loot::Loot* loot = loot::LootOf(&object);
  world::InGameEntity* owner = loot ? loot->Owner() : nullptr;
  // A null owner stands for two cases, an object that is no loot and loot that nobody holds.
  if (!animations || !owner) return;
  animations->PlayAnimation(animationId, Above(object, 1), owner->object(), true);
}

void VitalRules::PlayAt(world::InGameEntity& entity, const std::string& animationId) {
  if (auto* animations = world::AnimatedPrefabManager::instance)
    animations->PlayAnimation(animationId, entity.object()->worldPosition(), entity.CurrentSquare());
}

void VitalRules::PlayUnder(world::InGameEntity& entity, const std::string& prefab) {
  auto* animations = world::AnimatedPrefabManager::instance;
  if (!animations || prefab.empty()) return;
  // Unlike Emit, this hands over the loaded template itself and leaves the copying to the manager.
  if (auto made = engine::Resources::loadTemplate(prefab))
    animations->PlayAnimatedGameObject(made, entity.object()->worldPosition(), entity.object());
}

bool VitalRules::ProposeByMissingHealth(engine::Object& object, turn::WeightedActionList* list,
                                        std::function<bool()> action) {
  // Looks on the object and then on its parents, so an item placed below a character finds that
  // character's health.
  auto* alive = object.getComponentInParent<world::IsAlive>();
  if (!alive) return false;
  const int max = alive->HealthMax();
  return ProposeByMissing(alive->Health(), max, list, std::move(action));
}

bool VitalRules::ProposeByMissingMana(engine::Object& object, turn::WeightedActionList* list,
                                      std::function<bool()> action) {
  auto* caster = object.getComponentInParent<loot::SpellCaster>();
  if (!caster) return false;
  const int max = caster->ManaMax();
  return ProposeByMissing(caster->Mana(), max, list, std::move(action));
}

// Draws between index 0, weighted by what there is, and index 1, weighted by what is missing. At 3
// of 10 the weights are 3 and 7, so index 1 comes up about seven times in ten. At 10 of 10 it
// returns false without a draw.
bool VitalRules::ProposeByMissing(int current, int max, turn::WeightedActionList* list,
                                  std::function<bool()> action) {
  // A draw that lands on the very end of the range picks the last weight even when it is 0.
  if (max - current <= 0) return false;
  const int missing = world::RandomHelper::Choose({static_cast<float>(current), static_cast<float>(max - current)});
  // Index 0 won: the character has enough for now, and the list is left as it was.
  if (missing != 1) return false;
  return EffectRules::Propose(list, kMissingPriority, std::move(action));
}

// There is no draw here and the amount of health does not matter: finding IsAlive is enough, even
// at full health, and the caller sets the priority.
bool VitalRules::ProposeWithHealth(engine::Object& object, turn::WeightedActionList* list, int priority,
                                   std::function<bool()> action) {
  if (!object.getComponentInParent<world::IsAlive>()) return false;
  return EffectRules::Propose(list, priority, std::move(action));
}

}  // namespace effects
