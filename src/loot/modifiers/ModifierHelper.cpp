/*
 * Lookups shared by the modifiers: the owner is reached through the loot on the component's
 * object, and neighbours through the squares adjacent to the bearer.
 */
#include "loot/modifiers/ModifierHelper.h"

#include <algorithm>

#include "engine/objects/Object.h"
#include "loot/Loot.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace loot {

world::InGameEntity* ModifierHelper::Owner(const engine::Component& component) {
  const Loot* loot = LootOf(component.object());
  // Null when the object has no loot or the loot has no owner, so callers must test it.
  return loot ? loot->Owner() : nullptr;
}

void ModifierHelper::UpdateOwnerUI(const engine::Component& component) {
  if (world::InGameEntity* owner = Owner(component)) owner->FireEvent("UpdateUI");
}

std::string ModifierHelper::Green(int value) { return "<color=#00e327>" + std::to_string(value) + "</color>"; }

bool ModifierHelper::StandsNextTo(const world::InGameEntity& bearer, const std::vector<std::string>& ids) {
  auto listed = [&](const world::InGameEntity* entity) {
    // The null test comes first because a square may lack an element or a character.
    return entity && std::find(ids.begin(), ids.end(), entity->Id()) != ids.end();
  };
  // One match is enough, and an empty id list never matches.
  for (const world::Square* square : bearer.AdjacentSquares())
    if (listed(square->Element()) || listed(square->Character())) return true;
  return false;
}

}  // namespace loot
