#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "world/core/GameComponent.h"

namespace loot {

// The award chest after a boss: a full load of loots the first time the hero beats that
// boss, fewer afterwards; the victory screen shows as many diamonds.
class AwardChest : public world::GameComponent {
 public:
  static constexpr int kFirstVictoryLoots = 25;

  bool OnEvent(const std::string&, world::EventArgs*) override { return false; }
  static void describeFields(engine::Fields<AwardChest>&) {}

 protected:
  void awake() override;
};

}  // namespace loot
