/*
 * Decides that the attack bonus holds unless the target stands on a square directly or diagonally
 * next to the attacker.
 */
#include "loot/modifiers/RangedAttackBonus.h"

#include "services/Lang.h"
#include "world/health/DamageObject.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace loot {

bool RangedAttackBonus::Applies(const world::DamageObject& damage) const {
  const world::InGameEntity* attacker = damage.Source();
  // Damage without a source has no position to measure from, so the bonus applies.
  if (!attacker) return true;
  for (const world::Square* square : attacker->DiagonalAndAdjacentSquares())
    if (square->Character() && square->Character() == damage.Target()) return false;
  return true;
}

std::string RangedAttackBonus::Describe(const std::string& shownBonus) const {
  return services::Lang::Str("ranged_attack_bonus_effect", {shownBonus});
}

}  // namespace loot
