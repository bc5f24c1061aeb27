#pragma once
#include <cstdint>
#include <string>

#include "engine/objects/InsertionOrderedMap.h"

namespace services {

// The dictionary save files are written in the order their keys were first added, and the run
// seed takes the unlocked boxes in it.
template <class Value>
using OrderedMap = engine::InsertionOrderedMap<Value>;

using StringBoolMap = OrderedMap<bool>;
using StringIntMap = OrderedMap<std::int32_t>;
using StringStringMap = OrderedMap<std::string>;

}  // namespace services
