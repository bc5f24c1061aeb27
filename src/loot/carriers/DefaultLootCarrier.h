#pragma once
#include "loot/carriers/LootCarrier.h"

namespace loot {

// A one-slot carrier that is never left empty: when it loses its loot it equips its default
// (the built-in loot, else a new basic one), unless its limit has fallen to 0.
class DefaultLootCarrier : public LootCarrier {
 protected:
  bool LootIsAnAccessory() const override { return true; }
  void OnLoseLoot() override;
  // The template of the basic loot.
  virtual std::string BasicLootId() const = 0;
};

class WeaponCarrier : public DefaultLootCarrier {
 public:
  std::string LootType() const override { return "Weapon"; }

 protected:
  std::string BasicLootId() const override { return "base_BasicWeapon"; }
};

class SocleCarrier : public DefaultLootCarrier {
 public:
  std::string LootType() const override { return "Socle"; }

 protected:
  std::string BasicLootId() const override { return "base_DefaultSocle"; }
};

}  // namespace loot
