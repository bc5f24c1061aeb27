#pragma once
#include <vector>

#include "engine/objects/Handle.h"
#include "world/core/EventArgs.h"

namespace loot {

class Loot;

// The loots gathered by a query event ("GetUpgradableLoots"), in the order they answered.
class LootList : public world::EventCarrier {
 public:
  std::vector<engine::Handle<Loot>> loots;
};

}  // namespace loot
