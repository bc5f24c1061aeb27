#pragma once
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "world/core/GameComponent.h"

namespace loot {

// A placeholder of level generation that may turn into one of its loots, drawn from the
// run's level-generation source, and then goes away.
class SpecialLootSpawner : public world::GameComponent {
 public:
  std::vector<std::string> lootIds;
  // In percent.
  int probability = 100;
  bool destroySpawnerAfterSpawn = true;

  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;

  static void describeFields(engine::Fields<SpecialLootSpawner>& f) {
    f.add("lootIds", &SpecialLootSpawner::lootIds)
        .add("probability", &SpecialLootSpawner::probability)
        .add("destroySpawnerAfterSpawn", &SpecialLootSpawner::destroySpawnerAfterSpawn);
  }

 private:
  void Spawn();
};

}  // namespace loot
