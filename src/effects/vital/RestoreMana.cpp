/*
 * Sends a percentage of mana upwards and has the item checked if any entity answered. Drinking and
 * the action offered to a computer character share Restore, so both keep to that rule. Nothing
 * here changes value, and no rune entry is added to the table.
 */
#include "effects/vital/RestoreMana.h"

#include "effects/vital/VitalRules.h"
#include "services/Lang.h"
#include "turn/ai/WeightedActionList.h"
#include "world/board/InGameEntity.h"

namespace effects {

const EffectHandlers& RestoreMana::Handlers() const {
  static const EffectHandlers table(Effect::Handlers(),
                                    {{"UseItem", EffectHandlers::of(&RestoreMana::UseItem)},
                                     {"DefenseAction", EffectHandlers::of(&RestoreMana::DefenseAction)},
                                     {"BoringAction", EffectHandlers::of(&RestoreMana::BoringAction)}});
  return table;
}

bool RestoreMana::UseItem() { return Restore(); }

bool RestoreMana::Restore() {
  // The empty name means no particles. Only CheckItem follows, so FireUpwardsAndPay, which also
  // calls CheckSpell, would not do the same.
  if (VitalRules::FireUpwards(*object(), "RestoreMana", value, "") == 0) return false;
  CheckItem();
  return true;
}

bool RestoreMana::DefenseAction(turn::WeightedActionList* list) { return Propose(list); }

bool RestoreMana::BoringAction(turn::WeightedActionList* list, world::InGameEntity*) { return Propose(list); }

bool RestoreMana::Propose(turn::WeightedActionList* list) {
  // The handle lets the stored action return false if the effect no longer exists when it is run.
  engine::Handle<RestoreMana> self(this);
  return VitalRules::ProposeByMissingMana(*object(), list, [self] { return self && self->Restore(); });
}

std::string RestoreMana::EffectDescription() {
  return services::Lang::Str("restore_mana_effect", {std::to_string(value)});
}

}  // namespace effects
