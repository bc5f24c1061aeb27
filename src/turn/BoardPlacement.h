#pragma once
#include "world/board/BoardPlacement.h"

namespace turn {

using world::BoardPlacement;

}  // namespace turn
