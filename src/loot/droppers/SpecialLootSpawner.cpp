/*
 * Rolls on "Spawn" for whether a loot appears, then which one, using the run's level-generation
 * source for both draws and passing it on to the drop.
 */
#include "loot/droppers/SpecialLootSpawner.h"

#include "engine/base/Log.h"
#include "engine/objects/Object.h"
#include "loot/LootManager.h"
#include "loot/droppers/DropHelper.h"
#include "world/RunSeed.h"
#include "world/SeededRandom.h"
#include "world/board/InGameEntity.h"

namespace loot {

bool SpecialLootSpawner::OnEvent(const std::string& eventId, world::EventArgs*) {
  if (eventId == "Spawn") Spawn();
  return false;
}

void SpecialLootSpawner::Spawn() {
  world::RunSeed* seed = world::RunSeed::instance();
  if (!seed) {
    engine::Log::error("A special loot spawner has no run seed to draw from: it spawns nothing");
    return;
  }
  world::SeededRandom& random = seed->RandomLevelGeneration();
  // With probability 30, rolls 0 to 29 go on and 30 or more stop. The roll comes before the
  // empty-list test, so a spawner without ids still consumes one number.
  if (random.Next(0, 100) >= probability || lootIds.empty()) return;
  const std::string& id = lootIds[static_cast<std::size_t>(random.Next(0, static_cast<int>(lootIds.size())))];
  world::InGameEntity* spawner = DropHelper::Dropper(*this);
  if (LootManager::instance && spawner)
    LootManager::instance->DropLoot(spawner->CurrentSquare(), id, false, &random);
  // Destroyed last, because the drop reads the spawner's current square.
  if (destroySpawnerAfterSpawn && spawner) spawner->Destroy();
}

}  // namespace loot
