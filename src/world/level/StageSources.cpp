/*
 * Hands out the run seed's random sources, or a logged fallback when no run seed exists.
 */
#include "world/level/StageSources.h"

#include "engine/base/Log.h"
#include "world/RunSeed.h"

namespace world {

namespace {

SeededRandom& fallback(const char* which) {
  // One source serves both callers and keeps its state between calls, so draws for one shift the
  // other's.
  static SeededRandom source(0);
  engine::Log::error(std::string("No run seed: the ") + which + " source is missing");
  return source;
}

}  // namespace

SeededRandom& EnvironmentSource() {
  if (auto* seed = RunSeed::instance()) return seed->RandomEnvironments();
  return fallback("environment");
}

SeededRandom& LevelGenerationSource() {
  if (auto* seed = RunSeed::instance()) return seed->RandomLevelGeneration();
  return fallback("level-generation");
}

}  // namespace world
