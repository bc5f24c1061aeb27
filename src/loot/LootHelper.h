#pragma once
#include <vector>

namespace engine {
class Object;
}
namespace world {
class InGameEntity;
class SeededRandom;
}  // namespace world

namespace loot {

class Loot;

// Worth and choice of loots, level raises, and who acts for a loot.
class LootHelper {
 public:
  static int LootValue(const Loot* loot);
  // 1 when a computer character takes the new loot, 0 when it keeps its own (a draw weighted
  // by worth).
  static int LootChoiceIA(const Loot* current, const Loot* offered);
  // Upgrades without animation until the loot shows that level; the number of upgrades.
  static int ImproveToLevel(Loot* loot, int level);
  // The level raise of a freshly dropped loot, more likely with bosses beaten; the upgrades
  // beyond the bosses' count.
  static int ImproveLoot(Loot* loot, world::SeededRandom* random);
  // Every loot the entity carries, carrier by carrier.
  static std::vector<Loot*> Loots(const world::InGameEntity* entity);
  static Loot* RandomLoot(const world::InGameEntity* entity, world::SeededRandom* random);
  // The owner of a carried loot, else the object's own entity.
  static world::InGameEntity* RealActor(const engine::Object* object);
};

}  // namespace loot
