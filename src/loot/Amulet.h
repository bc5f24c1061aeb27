/*
 * An equippable loot that sets only its two names: a lower-case type and a capitalised carrier
 * type.
 */
#pragma once
#include "loot/EquippableLoot.h"

namespace loot {

class Amulet : public EquippableLoot {
 public:
  std::string Type() const override { return "amulet"; }
  std::string CarrierType() const override { return "Amulet"; }
};

}  // namespace loot
