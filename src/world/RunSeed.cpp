/*
 * Keeps a run's seeds and derives both random sources from them, publishing the newest object as
 * the current run seed.
 */
#include "world/RunSeed.h"

#include <utility>

#include "engine/base/Log.h"

namespace world {

namespace {

int32_t wrappingAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace

RunSeed::RunSeed(int32_t version, std::string hero, std::string boxes, std::string boss,
                 int32_t envSeed, int32_t levelSeed)
    : seedVersion(version),
      heroId(std::move(hero)),
      boxIds(std::move(boxes)),
      bossIds(std::move(boss)),
      environmentsSeed(envSeed),
      levelGenerationSeed(levelSeed),
      randomEnvironments(envSeed),
      randomLevelGeneration(levelSeed) {
  instance_ = this;
  engine::Log::info("Seed : " + std::to_string(envSeed) + " " + std::to_string(levelSeed) +
                    " - " + boxIds);
}

RunSeed::~RunSeed() {
  // An older RunSeed destroyed after a newer one was built must not clear the newer one's
  // registration.
  if (instance_ == this) instance_ = nullptr;
}

void RunSeed::Reinit(int32_t stageNumber) {
  // Starts from the stored seed, not the source's present state: seed 100 at stage 3 gives 103,
  // whatever was drawn before.
  randomEnvironments = SeededRandom(wrappingAdd(environmentsSeed, stageNumber));
  randomLevelGeneration = SeededRandom(wrappingAdd(levelGenerationSeed, stageNumber));
}

}  // namespace world
