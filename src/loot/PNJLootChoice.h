#pragma once

namespace engine {
class Object;
}
namespace world {
class InGameEntity;
}

namespace loot {

// How a computer character takes a loot it finds under its feet.
class PNJLootChoice {
 public:
  static void OnLoot(world::InGameEntity& character, engine::Object& lootObject, bool mayChoose);
  // Installs it as the computer characters' loot rule.
  static void Install();
};

}  // namespace loot
