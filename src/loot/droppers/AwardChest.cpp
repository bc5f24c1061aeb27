/*
 * Sets the award chest's loot count on waking from the hero's saved list of beaten bosses, and
 * shares it with GameData and the dropper.
 */
#include "loot/droppers/AwardChest.h"

#include <algorithm>

#include "engine/objects/Object.h"
#include "engine/time/Random.h"
#include "loot/droppers/SpecificMultiLootDropper.h"
#include "services/save/DefeatedBossSaveHelper.h"
#include "services/save/SaveHelper.h"
#include "world/GameData.h"

namespace loot {

void AwardChest::awake() {
  services::DefeatedBossSaveHelper defeated(services::SaveHelper::CurrentHeroId());
  const auto& bosses = defeated.DefeatedBoss();
  int loots = kFirstVictoryLoots;
  // The list is searched before DefeatBoss adds to it, otherwise a first victory would count as a
  // repeat. A repeat gives 10 to 14 loots, since range leaves out its upper bound.
  if (std::find(bosses.begin(), bosses.end(), world::GameData::lastBossId) != bosses.end())
    loots = engine::Random::shared().range(10, 15);
  else
    defeated.DefeatBoss(world::GameData::lastBossId);
  world::GameData::diamondsInAwardChest = loots;
  if (auto* dropper = object()->getComponent<SpecificMultiLootDropper>()) dropper->SetLootsNumber(loots, loots);
}

}  // namespace loot
