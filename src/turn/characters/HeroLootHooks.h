#pragma once
#include <functional>

namespace engine {
class Object;
}
namespace world {
class InGameEntity;
}

namespace turn {

// What the hero asks of the loot rules, which build on the turn loop and install these at
// registration. Unset, the hero takes no loot and offers no button.
struct HeroLootHooks {
  // A loot under the hero that his collector accepts and does not take at once.
  static inline std::function<void(world::InGameEntity& hero, engine::Object& loot)> OnLoot;
  // The take button of that loot was pressed.
  static inline std::function<void(world::InGameEntity& hero, engine::Object& loot)> DisplayLootChoice;
  // The take buttons follow the loot under the hero.
  static inline std::function<void(world::InGameEntity& hero)> UpdateLootChoiceSpecialAction;
};

}  // namespace turn
