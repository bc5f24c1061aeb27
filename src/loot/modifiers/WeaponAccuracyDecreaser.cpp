/*
 * Fills the text of the accuracy malus with an already formatted number.
 */
#include "loot/modifiers/WeaponAccuracyDecreaser.h"

#include "services/Lang.h"

namespace loot {

std::string WeaponAccuracyDecreaser::Describe(const std::string& shown) const {
  return services::Lang::Str("decrease_weapon_accuracy_effect", {shown});
}

}  // namespace loot
