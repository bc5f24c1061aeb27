/*
 * Two draws must succeed: with 4 points of 8 needed, 4/8 times 3/7, about 21%.
 */
#include "loot/RuneData.h"

#include "engine/time/Random.h"

namespace loot {

bool RuneData::SpawnRune() {
  auto& random = engine::Random::shared();
  if (random.range(0, runicPointsNeeded) >= runicPoints) return false;
  if (random.range(0, 7) > 2) return false;
  runicPointsNeeded += random.range(10, 12);
  runicPoints = 0;
  return true;
}

}  // namespace loot
