/*
 * Builds the effect text of the health maximum and passes ring and amulet events on to
 * EquipDisplay.
 */
#include "loot/modifiers/HealthMaxIncreaser.h"

#include "loot/modifiers/EquipDisplay.h"
#include "services/Lang.h"

namespace loot {

std::string HealthMaxIncreaser::Describe(const std::string& shown) const {
  return services::Lang::Str("increase_health_max_value_effect", {shown});
}

bool HealthMaxIncreaser::OnOtherEvent(const std::string& eventId, world::EventArgs* args) {
  // EquipDisplay itself checks that the loot is this one.
  if (eventId == "EquipRing" || eventId == "EquipAmulet") EquipDisplay::Show(*this, args, "HealthMaxIncrease");
  return false;
}

}  // namespace loot
