#pragma once
#include "loot/carriers/LootCarrier.h"

namespace loot {

// Items and runes, carried out of sight until they are used.
class ItemCarrier : public LootCarrier {
 public:
  std::string LootType() const override { return "Item"; }
  // Consumes a used item or rune: its components hear "ItemUsed", then it is gone, whatever
  // its rarity.
  void ItemUsed(Loot* item);

 protected:
  bool LootIsAnAccessory() const override { return false; }
};

}  // namespace loot
