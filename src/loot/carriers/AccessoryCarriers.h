#pragma once
#include "loot/carriers/LootCarrier.h"

namespace loot {

// The carriers whose loot is worn in sight and does nothing of its own.
class AmuletCarrier : public LootCarrier {
 public:
  std::string LootType() const override { return "Amulet"; }

 protected:
  bool LootIsAnAccessory() const override { return true; }
};

class MaskCarrier : public LootCarrier {
 public:
  std::string LootType() const override { return "Mask"; }

 protected:
  bool LootIsAnAccessory() const override { return true; }
};

class OffHandItemCarrier : public LootCarrier {
 public:
  std::string LootType() const override { return "OffHandItem"; }

 protected:
  bool LootIsAnAccessory() const override { return true; }
};

// Carried out of sight.
class LuckyCharmCarrier : public LootCarrier {
 public:
  std::string LootType() const override { return "LuckyCharm"; }

 protected:
  bool LootIsAnAccessory() const override { return false; }
};

}  // namespace loot
