#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "world/core/GameComponent.h"

namespace world {
class Square;
}

namespace loot {

// The green chest's drop: a weapon from the run's first green chest, then mostly banal loots.
class GreenChestLootDropper : public world::GameComponent {
 public:
  static constexpr int kActionWeight = 1000;
  // Weapon draws refused for their rarity before one is taken whatever it is.
  static constexpr int kWeaponAttempts = 10001;

  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;
  bool Drop();

  static void describeFields(engine::Fields<GreenChestLootDropper>&) {}

 private:
  // False when the catalogue has no weapon to give.
  static bool DropFirstWeapon(world::Square* square);
  static void DropOrdinary(world::Square* square);
};

}  // namespace loot
