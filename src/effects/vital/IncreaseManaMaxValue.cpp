/*
 * Sends an IncreaseManaMaxValue event with the value through VitalRules and plays the feedback
 * when it succeeds. The ring handler and the listed events both end in Increase, so they cannot
 * drift apart.
 */
#include "effects/vital/IncreaseManaMaxValue.h"

#include "effects/core/EffectText.h"
#include "effects/vital/VitalRules.h"
#include "loot/Loot.h"
#include "services/Lang.h"

namespace effects {

const EffectHandlers& IncreaseManaMaxValue::Handlers() const {
  static const EffectHandlers table(Effect::Handlers(),
                                    {{"EquipRing", EffectHandlers::of(&IncreaseManaMaxValue::EquipRing)}});
  return table;
}

bool IncreaseManaMaxValue::EquipRing(loot::Loot*) { return Increase(); }

bool IncreaseManaMaxValue::DefaultEffect(world::EventArgs*) { return Increase(); }

bool IncreaseManaMaxValue::Increase() {
  // On failure nothing is shown and the caller gets false.
  if (!VitalRules::FireUpwardsAndPay(*this, "IncreaseManaMaxValue", value, "")) return false;
  VitalRules::PlayAboveOwner(*object(), "ManaMaxIncrease");
  return true;
}

std::string IncreaseManaMaxValue::EffectDescription() {
  // Left empty under a random effect, like the maximum health text.
  if (EffectText::UnderRandomEffect(listenEvents)) return "";
  return services::Lang::Str("increase_mana_max_value_effect", {std::to_string(value)});
}

}  // namespace effects
