#pragma once
#include <string>

#include "loot/Loot.h"

namespace world {
class Entity;
}

namespace loot {

// A loot taken the moment it is reached (coins, hearts, mana bubbles, diamonds); it passes
// nothing on and answers nothing.
class Collectible : public Loot {
 public:
  std::string Type() const override { return "collectible"; }
  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;
  virtual void PickUp(world::Entity* picker) = 0;
};

// A collectible that tells its picker by an event and is gone.
class SpentCollectible : public Collectible {
 public:
  void PickUp(world::Entity* picker) override;

 protected:
  virtual std::string PickUpEvent() const = 0;
};

class Coin : public SpentCollectible {
 protected:
  std::string PickUpEvent() const override { return "PickUpCoin"; }
};

class Heart : public SpentCollectible {
 protected:
  std::string PickUpEvent() const override { return "PickUpHeart"; }
};

class Mana : public SpentCollectible {
 protected:
  std::string PickUpEvent() const override { return "PickUpMana"; }
};

// Counted for the run when the hero takes it; any other picker keeps it hidden.
class Diamond : public Collectible {
 public:
  void PickUp(world::Entity* picker) override;
};

}  // namespace loot
