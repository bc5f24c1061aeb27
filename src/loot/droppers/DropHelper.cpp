/*
 * Gathers the random choices shared by the droppers: environment, landing square, launch point,
 * count and id. Single droppers take a square of their own footprint and let DropRuneOrRarity
 * choose between rune and loot. A multi-dropper runs DropSeveral, whose callback asks NewTarget
 * for a fresh square for each loot. The class holds no changing state: the squares already aimed
 * at live in the caller's list.
 */
#include "loot/droppers/DropHelper.h"

#include <algorithm>

#include "engine/objects/Object.h"
#include "engine/time/Random.h"
#include "loot/LootManager.h"
#include "loot/RuneData.h"
#include "turn/characters/InGameEntityHelper.h"
#include "world/GameContext.h"
#include "world/RandomHelper.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/board/SquareHelper.h"
#include "world/level/LevelManager.h"

namespace loot {

// The index chosen from the weights selects the case, so their order is fixed: current, "Base",
// then any of the plan's ids. "Base" also stands in when there is no level manager or its list is
// empty.
std::string DropHelper::DropEnvironment(const std::vector<float>& weights) {
  switch (world::RandomHelper::Choose(weights)) {
    case 0: return world::GameContext::instance().CurrentEnvironment();
    case 1: return "Base";
    default: {
      const world::LevelManager* levels = world::LevelManager::instance();
      if (!levels || levels->EnvironmentIds().empty()) return "Base";
      const auto& ids = levels->EnvironmentIds();
      return ids[static_cast<std::size_t>(engine::Random::shared().range(0, static_cast<int>(ids.size())))];
    }
  }
}

world::Square* DropHelper::ShuffledFootprintSquare(const world::InGameEntity* dropper) {
  if (!dropper) return nullptr;
  auto squares = dropper->CurrentSquares();
  world::SquareHelper::ShuffleSquares(squares);
  return squares.empty() ? nullptr : squares.front();
}

// The manager and the square are tested before SpawnRune, so the rune is not asked for when
// nothing could be dropped. A rune replaces the loot and leaves rarity and weights unused.
void DropHelper::DropRuneOrRarity(world::Square* square, world::RarityLevel rarity,
                                  const std::vector<float>& environmentWeights) {
  LootManager* manager = LootManager::instance;
  if (!manager || !square) return;
  if (RuneData::SpawnRune()) {
    manager->DropLoot(square, LootManager::kRuneId, true, nullptr);
    return;
  }
  manager->DropLoot(square, rarity, DropEnvironment(environmentWeights), true, nullptr);
}

// The dropper must not be null. The caller has to pass the same list each time: with two free
// neighbours, two calls use them up and a third turns to the fallback.
world::Square* DropHelper::NewTarget(const world::InGameEntity* dropper, const std::vector<world::Square*>& fallback,
                                     std::vector<engine::Handle<world::Square>>& lootTargets) {
  auto aimedAt = [&](const world::Square* square) {
    return std::any_of(lootTargets.begin(), lootTargets.end(), [&](const auto& t) { return t.get() == square; });
  };
  std::vector<world::Square*> candidates;
  for (world::Square* square : dropper->AdjacentSquares())
    if (!aimedAt(square) && square->IsFree()) candidates.push_back(square);
  // Fallback squares are tested only against earlier targets, not with IsFree.
  if (candidates.empty())
    for (world::Square* square : fallback)
      if (!aimedAt(square)) candidates.push_back(square);
  if (candidates.empty()) return nullptr;
  world::Square* target =
      candidates[static_cast<std::size_t>(engine::Random::shared().range(0, static_cast<int>(candidates.size())))];
  // Recorded before returning, so the next call with this list skips the square.
  lootTargets.emplace_back(target);
  return target;
}

// Falls back to the dropper's own position when no square is found; the dropper itself must not be
// null.
engine::Vec3 DropHelper::LaunchPosition(const world::InGameEntity* dropper) {
  world::Square* square = turn::InGameEntityHelper::RandomCurrentSquare(dropper);
  return square ? square->object()->worldPosition() : dropper->object()->worldPosition();
}

world::InGameEntity* DropHelper::Dropper(const engine::Component& component) {
  return component.object()->getComponent<world::InGameEntity>();
}

// The upper bound of range is excluded, hence the added one: Between(3, 3) asks for range(3, 4)
// and gives 3.
int DropHelper::Between(int minimum, int maximum) { return engine::Random::shared().range(minimum, maximum + 1); }

}  // namespace loot

namespace loot {

bool DropHelper::DropSeveral(int minimum, int maximum, const std::function<bool()>& dropOne) {
  const int count = Between(minimum, maximum);
  bool dropped = false;
  // dropOne stands left of the "or" so that it still runs after an earlier success; swapped, the
  // first drop would stop the others.
  for (int i = 0; i < count; ++i) dropped = dropOne() || dropped;
  return dropped;
}

std::string DropHelper::DrawOne(const std::vector<std::string>& ids) {
  if (ids.empty()) return "";
  return ids[static_cast<std::size_t>(engine::Random::shared().range(0, static_cast<int>(ids.size())))];
}

}  // namespace loot
