#pragma once
#include "loot/EquippableLoot.h"

namespace loot {

// A consumable: its components hear "ItemUsed" once, from the item carrier that consumes it,
// and a rune's "RunicUpgrade" reaches them through the item as well.
class Item : public EquippableLoot {
 public:
  std::string Type() const override { return "item"; }
  std::string CarrierType() const override { return "Item"; }

 protected:
  bool Withholds(const std::string& eventId) const override { return eventId == "ItemUsed"; }
};

}  // namespace loot
