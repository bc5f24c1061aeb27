#pragma once
#include "world/core/EntitySimpleStruct.h"
#include "world/core/EventArgs.h"

namespace world {

// The one argument of the "Death" event: whoever killed the object. Handlers keep a copy of
// the record rather than the carrier.
struct KillerArgument : EventCarrier {
  explicit KillerArgument(EntitySimpleStruct record) : killer(std::move(record)) {}
  EntitySimpleStruct killer;
};

}  // namespace world
