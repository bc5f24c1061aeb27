#pragma once
#include "loot/carriers/LootCarrier.h"

namespace loot {

// Rings are carried out of sight; the holder shows the image of the first one at the loot
// position.
class RingCarrier : public LootCarrier {
 public:
  std::string LootType() const override { return "Ring"; }

 protected:
  bool LootIsAnAccessory() const override { return false; }
  void OnLootPicked() override;
};

}  // namespace loot
