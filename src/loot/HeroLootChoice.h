#pragma once

namespace engine {
class Object;
}
namespace world {
class InGameEntity;
}

namespace loot {

// The hero's side of picking up loot: what he takes by walking onto it, the "take" buttons of
// the loot under him, and what pressing one does. The hero reaches these through the hooks
// registration installs.
class HeroLootChoice {
 public:
  // Taken when his collector accepts it and his carrier of that kind has room.
  static void OnLoot(world::InGameEntity& hero, engine::Object& lootObject);
  // A take button pressed: take it, offer the choice, make room, or say the inventory is full.
  static void DisplayLootChoice(world::InGameEntity& hero, engine::Object& lootObject);
  static void UpdateLootChoiceSpecialAction(world::InGameEntity& hero);

  static void Install();
};

}  // namespace loot
