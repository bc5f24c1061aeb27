/*
 * Ties a pair of callbacks to the hero and turn signals and holds the connections until Stop
 * clears them. There are two lists because some signals carry a loot, which the wrapping lambdas
 * drop.
 */
#include "loot/HeroButtonFollower.h"

#include "turn/GameController.h"
#include "turn/characters/Hero.h"

namespace loot {

void HeroButtonFollower::Follow(std::function<void()> refresh, std::function<void()> remove) {
  // Clears earlier connections first, so a second Follow does not run each callback twice.
  Stop();
  connections_.emplace_back(turn::GameController::OnHeroTurnStart, refresh);
  connections_.emplace_back(turn::GameController::OnHeroActionStart, refresh);
  connections_.emplace_back(turn::Hero::OnTurnEnd, remove);
  connections_.emplace_back(turn::Hero::OnReplaceLoot, remove);
  lootConnections_.emplace_back(turn::Hero::OnPickUpLoot, [refresh](world::LootRole*) { refresh(); });
  lootConnections_.emplace_back(turn::Hero::OnUnequipLoot, [refresh](world::LootRole*) { refresh(); });
}

void HeroButtonFollower::Stop() {
  connections_.clear();
  lootConnections_.clear();
}

}  // namespace loot
