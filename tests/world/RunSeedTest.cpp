/*
 * Checks that a run keeps its seeds, publishes itself as the current instance and restarts both
 * random sources at each stage. The expected numbers are first samples of SeededRandom for the
 * seed plus the stage number.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/base/Log.h"
#include "world/RunSeed.h"
#include "world/SeededRandom.h"

using world::RunSeed;
using world::SeededRandom;

TEST(RunSeed, StoresTheRunAndLogsItsSeeds) {
  // Must exist before the seed, because the line is logged during construction.
  engine::LogCapture capture;
  RunSeed seed(1, "base_Hero", "Base,Forest", "forest_Boss", 42, -7);
  EXPECT_EQ(seed.SeedVersion(), 1);
  EXPECT_EQ(seed.HeroId(), "base_Hero");
  EXPECT_EQ(seed.BoxIds(), "Base,Forest");
  EXPECT_EQ(seed.BossIds(), "forest_Boss");
  EXPECT_EQ(seed.EnvironmentsSeed(), 42);
  EXPECT_EQ(seed.LevelGenerationSeed(), -7);
  ASSERT_EQ(capture.records().size(), 1u);
  EXPECT_EQ(capture.records()[0].level, engine::LogLevel::Info);
  EXPECT_EQ(capture.records()[0].message, "Seed : 42 -7 - Base,Forest");

  // Before any stage the sources are seeded with the seeds themselves (the boss order).
  EXPECT_EQ(seed.RandomEnvironments().Sample(), SeededRandom(42).Sample());
  EXPECT_EQ(seed.RandomLevelGeneration().Sample(), SeededRandom(-7).Sample());
}

TEST(RunSeed, InstanceIsTheLastConstructed) {
  RunSeed first(1, "", "", "", 1, 2);
  EXPECT_EQ(RunSeed::instance(), &first);
  {
    RunSeed second(1, "", "", "", 3, 4);
    EXPECT_EQ(RunSeed::instance(), &second);
  }
  // The end of the second run clears the instance; it does not fall back to the first, which is
  // still alive.
  EXPECT_EQ(RunSeed::instance(), nullptr);
}

TEST(RunSeed, ReinitSeedsEachStageAfreshWithWrappingSums) {
  RunSeed seed(1, "", "", "", INT_MAX - 1, -5);
  struct Stage {
    int32_t number;
    int32_t firstEnvironment;  // INT_MAX, then INT_MIN, then -INT_MAX: one magnitude
    int32_t firstLevel;        // seeds -4, -3, -2
  };
  const Stage stages[] = {
      {1, 1559595546, 1752227528},
      {2, 1559595546, 630327709},
      {3, 1559595546, 1655911537},
  };
  for (const auto& stage : stages) {
    // Draws made during the stage before must not leak into the next one.
    for (int i = 0; i < 17; ++i) seed.RandomLevelGeneration().Sample();
    seed.RandomEnvironments().Sample();
    // The stage number is added to the stored seed, not to the previous sum: stage 2 gives -5 + 2
    // = -3, where adding up would give -5 + 1 + 2 = -2.
    seed.Reinit(stage.number);
    EXPECT_EQ(seed.RandomEnvironments().Sample(), stage.firstEnvironment) << stage.number;
    EXPECT_EQ(seed.RandomLevelGeneration().Sample(), stage.firstLevel) << stage.number;
  }
  EXPECT_EQ(seed.EnvironmentsSeed(), INT_MAX - 1);
}
