#pragma once
#include "world/SeededRandom.h"

namespace world {

// The run seed's two sources. Without a run seed (a caller's mistake) a fixed fallback source
// is used and an error is logged, so generation still ends the same way every time.
SeededRandom& EnvironmentSource();
SeededRandom& LevelGenerationSource();

}  // namespace world
