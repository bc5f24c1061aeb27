/*
 * Heals by sending a percentage upwards as an event and leaves the change of health to the
 * entities that answer. Using the item and casting the spell both end in Heal, and so does the
 * action offered to a computer character. Payment is left to VitalRules, which settles it only
 * when somebody answered.
 */
#include "effects/vital/RestoreHealth.h"

#include "effects/core/EffectText.h"
#include "effects/vital/VitalRules.h"
#include "services/Lang.h"
#include "turn/ai/WeightedActionList.h"
#include "world/board/InGameEntity.h"

namespace effects {

const EffectHandlers& RestoreHealth::Handlers() const {
  static const EffectHandlers table(Effect::Handlers(),
                                    {{"UseItem", EffectHandlers::of(&RestoreHealth::UseItem)},
                                     {"SpellEffect", EffectHandlers::of(&RestoreHealth::SpellEffect)},
                                     {"DefenseAction", EffectHandlers::of(&RestoreHealth::DefenseAction)},
                                     {"BoringAction", EffectHandlers::of(&RestoreHealth::BoringAction)},
                                     {"RunicUpgrade", EffectHandlers::of(&RestoreHealth::RunicUpgrade)}});
  return table;
}

bool RestoreHealth::UseItem() { return Heal(); }

bool RestoreHealth::SpellEffect() { return Heal(); }

bool RestoreHealth::Heal() {
  // The value goes out as a bare number, 20 by default; no health is computed here. The result is
  // false, with item and spell unpaid, when no entity answers.
  return VitalRules::FireUpwardsAndPay(*this, "RestoreHealth", value, particlesPrefab);
}

bool RestoreHealth::DefenseAction(turn::WeightedActionList* list) { return Propose(list); }

bool RestoreHealth::BoringAction(turn::WeightedActionList* list, world::InGameEntity*) { return Propose(list); }

bool RestoreHealth::Propose(turn::WeightedActionList* list) {
  // Keeps the stored action harmless if the effect is destroyed before the list runs it: it then
  // returns false.
  engine::Handle<RestoreHealth> self(this);
  return VitalRules::ProposeByMissingHealth(*object(), list, [self] { return self && self->Heal(); });
}

bool RestoreHealth::RunicUpgrade() {
  // Adds percentage points, not a share of the old value: with the defaults 20 becomes 30, not 22.
  value += runicValue;
  return true;
}

std::string RestoreHealth::EffectDescription() {
  return services::Lang::Str("restore_health_effect", {std::to_string(value)});
}

std::string RestoreHealth::RunicUpgradeDescription() {
  return services::Lang::Str("restore_health_effect", {EffectText::RuneNumber(value, value + runicValue)});
}

}  // namespace effects
