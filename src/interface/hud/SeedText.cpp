/*
 * Writes both seeds of the run, separated by a comma, and leaves the authored text when there is
 * no run seed.
 */
#include "interface/hud/SeedText.h"

#include <string>

#include "interface/hud/OwnText.h"
#include "world/RunSeed.h"

namespace interface {

void SeedText::start() {
  const world::RunSeed* seed = world::RunSeed::instance();
  if (!seed) return;
  SetOwnText(*this, std::to_string(seed->EnvironmentsSeed()) + ", " + std::to_string(seed->LevelGenerationSeed()));
}

}  // namespace interface
