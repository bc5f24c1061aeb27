#pragma once
#include <functional>

namespace engine {
class Object;
}
namespace world {
class InGameEntity;
}

namespace turn {

// What a computer character asks of the loot rules, which build on the turn loop and install
// this at registration. Unset, computer characters take no loot.
struct PNJLootHooks {
  // A loot under the character: taken when its carrier has room, else weighed against the
  // carried one when choosing is allowed.
  static inline std::function<void(world::InGameEntity& character, engine::Object& loot, bool mayChoose)> OnLoot;
};

}  // namespace turn
