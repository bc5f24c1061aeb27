/*
 * Gives EquippableLoot its two names: the kind in lower case, the carrier type capitalised.
 */
#pragma once
#include "loot/EquippableLoot.h"

namespace loot {

class LuckyCharm : public EquippableLoot {
 public:
  std::string Type() const override { return "luckycharm"; }
  std::string CarrierType() const override { return "LuckyCharm"; }
};

}  // namespace loot
