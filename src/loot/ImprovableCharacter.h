#pragma once
#include <functional>

#include "world/board/BoardRoles.h"
#include "world/core/GameComponent.h"

namespace world {
class InGameEntity;
class SeededRandom;
}  // namespace world

namespace loot {

class LootCollector;

// Strengthens (or, with a power below 1, weakens) a freshly placed character: coins, a better
// or a new loot, health or mana. Every draw comes from the level-generation source, so the
// same seed gives the same characters. The result is the power spent.
class ImprovableCharacter : public world::GameComponent, public world::ImprovableRole {
 public:
  bool OnEvent(const std::string&, world::EventArgs*) override { return false; }

  int Improve(int stagePower) override;
  // A new loot of a rarity the power affords, in place of the one the character carries.
  int AddObject(int stagePower, LootCollector& collector);

 private:
  world::InGameEntity* Self() const;
  bool IsBoss() const;
  void AddCoins(world::SeededRandom& random);
  int ImproveHealth(int stagePower, world::SeededRandom& random);
  int ImproveManaOrLoseLoot(int stagePower, world::SeededRandom& random);
  int LoseLoot(world::SeededRandom& random);
  // Below a power of 1 lowered by 0 to 2 (the result 1 less that), else raised by 1 to the
  // bosses beaten (the result 1).
  static int Change(int stagePower, world::SeededRandom& random, const std::function<void(int)>& by);
};

}  // namespace loot
