#pragma once
#include <cstdint>
#include <string>

#include "world/SeededRandom.h"

namespace world {

// A run's identity and its two seeded sources: the environment source (plan, boss order,
// template choices) and the level-generation source (everything placed on a stage). Both are
// re-seeded at every stage so that a stage does not depend on the draws of the stages before.
class RunSeed {
 public:
  RunSeed(int32_t version, std::string hero, std::string boxes, std::string boss,
          int32_t envSeed, int32_t levelSeed);
  ~RunSeed();
  RunSeed(const RunSeed&) = delete;
  RunSeed& operator=(const RunSeed&) = delete;

  // The RunSeed constructed last, or none once it is gone.
  static RunSeed* instance() { return instance_; }

  // Fresh sources for the stage: each seed plus the stage number, wrapping at 32 bits.
  void Reinit(int32_t stageNumber);

  int32_t SeedVersion() const { return seedVersion; }
  const std::string& HeroId() const { return heroId; }
  const std::string& BoxIds() const { return boxIds; }
  const std::string& BossIds() const { return bossIds; }
  int32_t EnvironmentsSeed() const { return environmentsSeed; }
  int32_t LevelGenerationSeed() const { return levelGenerationSeed; }
  SeededRandom& RandomEnvironments() { return randomEnvironments; }
  SeededRandom& RandomLevelGeneration() { return randomLevelGeneration; }

 private:
  static inline RunSeed* instance_ = nullptr;

  int32_t seedVersion = 1;
  std::string heroId;
  std::string boxIds;
  std::string bossIds;
  int32_t environmentsSeed = 0;
  int32_t levelGenerationSeed = 0;
  SeededRandom randomEnvironments;
  SeededRandom randomLevelGeneration;
};

}  // namespace world
