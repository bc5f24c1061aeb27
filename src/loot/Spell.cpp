/*
 * Works out a spell's mana cost: runes lower the stored base, while the owner's modifiers apply
 * only when the cost is read.
 */
#include "loot/Spell.h"

#include <algorithm>

#include "world/GameContext.h"
#include "world/board/InGameEntity.h"
#include "world/core/IntObject.h"

namespace loot {

int Spell::ManaCost() const {
  int cost = Owner() ? world::QueryValue(Owner(), "SpellCostValue", manaCost) : manaCost;
  return std::max(1, cost);
}

std::string Spell::RunicUpgradeDescription() { return std::to_string(std::max(1, ManaCost() - 1)); }

bool Spell::Handle(const std::string& eventId, world::EventArgs*) {
  if (eventId != "RunicUpgrade") return false;
  // A base of 3 becomes 2; a base of 1 stays at 1.
  manaCost = std::max(1, manaCost - 1);
  // The hero's spell button shows the new cost.
  if (Owner() && Owner() == world::GameContext::instance().Hero()) Owner()->FireEvent("UpdateUI");
  return false;
}

}  // namespace loot
