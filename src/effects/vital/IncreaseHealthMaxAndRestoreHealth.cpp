/*
 * Sends each entity found upwards from this object a raise of the maximum health followed by a
 * heal. Item use, listed events and accepted computer proposals all end in Increase, which plays
 * the feedback and runs the item and spell checks once, after the loop, if at least one raise was
 * answered. It walks the entities itself because the two events must alternate.
 */
#include "effects/vital/IncreaseHealthMaxAndRestoreHealth.h"

#include "effects/core/EffectRules.h"
#include "effects/vital/VitalRules.h"
#include "services/Lang.h"
#include "turn/ai/WeightedActionList.h"
#include "world/board/InGameEntity.h"
#include "world/core/Entity.h"

namespace effects {

namespace {
constexpr int kPriority = 30;
}

const EffectHandlers& IncreaseHealthMaxAndRestoreHealth::Handlers() const {
  using Self = IncreaseHealthMaxAndRestoreHealth;
  static const EffectHandlers table(Effect::Handlers(), {{"UseItem", EffectHandlers::of(&Self::UseItem)},
                                                         {"DefenseAction", EffectHandlers::of(&Self::DefenseAction)},
                                                         {"BoringAction", EffectHandlers::of(&Self::BoringAction)}});
  return table;
}

bool IncreaseHealthMaxAndRestoreHealth::UseItem() { return Increase(); }

bool IncreaseHealthMaxAndRestoreHealth::DefaultEffect(world::EventArgs*) { return Increase(); }

bool IncreaseHealthMaxAndRestoreHealth::Increase() {
  bool increased = false;
  // The heal comes after the raise on each entity, so it may fill the new point too.
  for (world::Entity* entity : EffectRules::EntitiesUpwards(*object())) {
    world::EventArgs raise(healthMaxValue);
    // The dispatch stands left of the || so that it runs for each entity; the other way round, the
    // first success would skip the later raises. If the first answers true and the second false,
    // the result stays true.
    increased = entity->DispatchEvent("IncreaseHealthMax", &raise) || increased;
    world::EventArgs heal(restoreHealthValue);
    // The answer is not kept: a heal alone does not make the effect count as done.
    entity->DispatchEvent("RestoreHealthPoints", &heal);
  }
  // Without a raise there is no feedback and neither check runs, though the heals above have
  // already been sent.
  if (!increased) return false;
  VitalRules::PlayAboveOwner(*object(), "HealthMaxIncrease");
  VitalRules::Emit(healthParticlesPrefab, *object());
  CheckItem();
  CheckSpell();
  return true;
}

bool IncreaseHealthMaxAndRestoreHealth::DefenseAction(turn::WeightedActionList* list) { return Propose(list); }

bool IncreaseHealthMaxAndRestoreHealth::BoringAction(turn::WeightedActionList* list, world::InGameEntity*) {
  return Propose(list);
}

bool IncreaseHealthMaxAndRestoreHealth::Propose(turn::WeightedActionList* list) {
  // A handle, since the component may be gone by the time the proposal is carried out; the
  // callback then answers false.
  engine::Handle<IncreaseHealthMaxAndRestoreHealth> self(this);
  return VitalRules::ProposeWithHealth(*object(), list, kPriority, [self] { return self && self->Increase(); });
}

std::string IncreaseHealthMaxAndRestoreHealth::EffectDescription() {
  return services::Lang::Str("increase_health_max_and_restore_health_effect",
                             {std::to_string(healthMaxValue), std::to_string(restoreHealthValue)});
}

}  // namespace effects
