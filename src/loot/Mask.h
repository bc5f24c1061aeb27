/*
 * Supplies the kind "mask", which keys the catalogue, and the carrier type "Mask".
 */
#pragma once
#include "loot/EquippableLoot.h"

namespace loot {

class Mask : public EquippableLoot {
 public:
  std::string Type() const override { return "mask"; }
  std::string CarrierType() const override { return "Mask"; }
};

}  // namespace loot
