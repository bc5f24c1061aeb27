#pragma once
#include "loot/EquippableLoot.h"

namespace loot {

class Ring : public EquippableLoot {
 public:
  // What the ring carrier shows on its holder (a sprite id).
  std::string ringAccessory;

  Ring() { inHandAccessory = false; }
  std::string Type() const override { return "ring"; }
  std::string CarrierType() const override { return "Ring"; }
  const std::string& RingAccessory() const { return ringAccessory; }

  static void describeFields(engine::Fields<Ring>& f) {
    Loot::describeFields(f);
    f.add("ringAccessory", &Ring::ringAccessory);
  }
};

}  // namespace loot
