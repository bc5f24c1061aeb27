/*
 * Grants the bonus when the target's object carries a Boss component, and builds the effect text
 * with the bonus filled in.
 */
#include "loot/modifiers/AttackBonusAgainstBoss.h"

#include "services/Lang.h"
#include "turn/characters/Boss.h"
#include "world/board/InGameEntity.h"
#include "world/health/DamageObject.h"

namespace loot {

bool AttackBonusAgainstBoss::Applies(const world::DamageObject& damage) const {
  const world::InGameEntity* target = damage.Target();
  // A blow without a target earns no bonus.
  return target && target->object()->getComponent<turn::Boss>();
}

std::string AttackBonusAgainstBoss::Describe(const std::string& shownBonus) const {
  return services::Lang::Str("attack_bonus_against_boss_effect", {shownBonus});
}

}  // namespace loot
