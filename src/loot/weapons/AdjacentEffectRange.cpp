/*
 * Accepts a target when the helper finds an interactable square of it adjacent to the attacker;
 * null means out of reach.
 */
#include "loot/weapons/AdjacentEffectRange.h"

#include "turn/characters/InGameEntityHelper.h"

namespace loot {

bool AdjacentEffectRange::IsWithinRange(const world::InGameEntity* attacker, const world::InGameEntity* target) const {
  return turn::InGameEntityHelper::TargetAdjacentInteractableSquare(attacker, target) != nullptr;
}

}  // namespace loot
