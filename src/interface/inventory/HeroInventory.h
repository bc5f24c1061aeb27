#pragma once
#include <string>
#include <vector>

namespace loot {
class Loot;
class LootCarrier;
}  // namespace loot
namespace world {
class InGameEntity;
}

namespace interface {

// What the screens read of the hero and spend for him; every answer is empty (or false, or
// 0) while the scene has no game or no hero.
class HeroInventory {
 public:
  static world::InGameEntity* Hero();
  static bool IsHeroTurn();
  // His carriers in their order on him.
  static std::vector<loot::LootCarrier*> Carriers();
  // His first carrier of the type ("Item", "Spell", "Ring"...), null without one.
  static loot::LootCarrier* Carrier(const std::string& lootType);
  static std::vector<loot::Loot*> Loots(const std::string& lootType);
  static int Mana();
  // The action point an answered use or cast costs.
  static void SpendAction();
};

}  // namespace interface
