#pragma once
#include "engine/objects/Component.h"

namespace world {

// Marks the direction sign standing on a free top-row square; the row hand-over finds it
// among the square's children and removes it.
class Arrow : public engine::Component {};

}  // namespace world
