/*
 * Builds the effect text of the mana maximum and passes ring events on to EquipDisplay.
 */
#include "loot/modifiers/ManaMaxIncreaser.h"

#include "loot/modifiers/EquipDisplay.h"
#include "services/Lang.h"

namespace loot {

std::string ManaMaxIncreaser::Describe(const std::string& shown) const {
  return services::Lang::Str("increase_mana_max_value_effect", {shown});
}

bool ManaMaxIncreaser::OnOtherEvent(const std::string& eventId, world::EventArgs* args) {
  // EquipDisplay ignores the event if another ring was equipped.
  if (eventId == "EquipRing") EquipDisplay::Show(*this, args, "ManaMaxIncrease");
  return false;
}

}  // namespace loot
