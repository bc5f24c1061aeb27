/*
 * Fills the text of the accuracy bonus with an already formatted number.
 */
#include "loot/modifiers/WeaponAccuracyIncreaser.h"

#include "services/Lang.h"

namespace loot {

std::string WeaponAccuracyIncreaser::Describe(const std::string& shown) const {
  return services::Lang::Str("increase_weapon_accuracy_effect", {shown});
}

}  // namespace loot
