/*
 * Decides whether a blow earns the bonus by testing it against named conditions, and builds the
 * optional effect text.
 */
#include "loot/modifiers/AttackBonus.h"

#include "engine/objects/Object.h"
#include "services/Lang.h"
#include "world/board/InGameEntity.h"
#include "world/health/DamageObject.h"
#include "world/health/DamageObjectCondition.h"
#include "world/health/IsAlive.h"

namespace loot {

bool AttackBonus::Applies(const world::DamageObject& damage) const {
  // An empty list accepts every blow, even one without a target.
  if (damageObjectConditions.empty()) return true;
  const world::InGameEntity* target = damage.Target();
  // Once there are conditions, a target without an IsAlive component earns no bonus, whatever the
  // conditions say.
  if (!target || !target->object()->getComponent<world::IsAlive>()) return false;
  auto* self = object()->getComponent<world::InGameEntity>();
  for (const auto& name : damageObjectConditions) {
    const world::DamageObjectCondition* condition = world::DamageObjectCondition::Named(name);
    // A name that gives no condition refuses the bonus instead of being skipped.
    if (!condition || !condition->IsValid(self, damage)) return false;
  }
  return true;
}

std::string AttackBonus::Describe(const std::string& shownBonus) const {
  return effectDescriptionId.empty() ? "" : services::Lang::Str(effectDescriptionId, {shownBonus});
}

}  // namespace loot
