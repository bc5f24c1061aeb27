#pragma once
#include <functional>
#include <vector>

#include "engine/objects/Signal.h"

namespace world {
struct LootRole;
}

namespace loot {

// Follows the notifications after which a loot's button beside the hero is rebuilt (a turn
// or action starts, a loot is taken or dropped) or removed (the turn ends, a loot is
// replaced), while its component is enabled.
class HeroButtonFollower {
 public:
  void Follow(std::function<void()> refresh, std::function<void()> remove);
  void Stop();

 private:
  std::vector<engine::ScopedConnection<>> connections_;
  std::vector<engine::ScopedConnection<world::LootRole*>> lootConnections_;
};

}  // namespace loot
