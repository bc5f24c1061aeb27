/*
 * Grants the bonus to blows of type "Magical", whatever their target, and builds the effect text
 * with the bonus filled in.
 */
#include "loot/modifiers/MagicalAttackBonus.h"

#include "services/Lang.h"
#include "world/health/DamageObject.h"

namespace loot {

bool MagicalAttackBonus::Applies(const world::DamageObject& damage) const {
  return damage.IsType("Magical");
}

std::string MagicalAttackBonus::Describe(const std::string& shownBonus) const {
  return services::Lang::Str("magical_attack_bonus_effect", {shownBonus});
}

}  // namespace loot
