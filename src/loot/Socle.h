/*
 * An equippable loot that differs from its base only in the two names it returns.
 */
#pragma once
#include "loot/EquippableLoot.h"

namespace loot {

class Socle : public EquippableLoot {
 public:
  std::string Type() const override { return "socle"; }
  std::string CarrierType() const override { return "Socle"; }
};

}  // namespace loot
