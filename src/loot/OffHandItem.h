/*
 * An equippable loot that differs from its base only in the two names it returns.
 */
#pragma once
#include "loot/EquippableLoot.h"

namespace loot {

class OffHandItem : public EquippableLoot {
 public:
  std::string Type() const override { return "offhanditem"; }
  std::string CarrierType() const override { return "OffHandItem"; }
};

}  // namespace loot
