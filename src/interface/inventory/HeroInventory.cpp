/*
 * Looks up the game controller on every call and goes from it to the hero and then to his
 * components, so nothing is cached between calls. Each step may find nothing, and the null or
 * empty result is passed on: Loots relies on Carrier, which walks Carriers, which starts from
 * Hero.
 */
#include "interface/inventory/HeroInventory.h"

#include "engine/objects/Object.h"
#include "loot/carriers/LootCarrier.h"
#include "turn/GameController.h"
#include "turn/characters/Hero.h"
#include "world/board/InGameEntity.h"

namespace interface {

world::InGameEntity* HeroInventory::Hero() {
  turn::GameController* game = turn::GameController::instance();
  return game ? game->Hero() : nullptr;
}

bool HeroInventory::IsHeroTurn() {
  turn::GameController* game = turn::GameController::instance();
  return game && game->IsHeroTurn();
}

std::vector<loot::LootCarrier*> HeroInventory::Carriers() {
  world::InGameEntity* hero = Hero();
  return hero ? hero->object()->getComponents<loot::LootCarrier>() : std::vector<loot::LootCarrier*>{};
}

loot::LootCarrier* HeroInventory::Carrier(const std::string& lootType) {
  // With two carriers of one type the earlier one wins, and Loots then lists that one's loots
  // only.
  for (loot::LootCarrier* carrier : Carriers())
    if (carrier->LootType() == lootType) return carrier;
  return nullptr;
}

std::vector<loot::Loot*> HeroInventory::Loots(const std::string& lootType) {
  loot::LootCarrier* carrier = Carrier(lootType);
  return carrier ? carrier->Loots() : std::vector<loot::Loot*>{};
}

int HeroInventory::Mana() {
  world::InGameEntity* hero = Hero();
  auto* mana = hero ? hero->object()->getComponent<turn::ManaSource>() : nullptr;
  // Without a mana source he counts as having 0 mana.
  return mana ? mana->Mana() : 0;
}

void HeroInventory::SpendAction() {
  if (turn::GameController* game = turn::GameController::instance()) game->HeroUseAction(1);
}

}  // namespace interface
