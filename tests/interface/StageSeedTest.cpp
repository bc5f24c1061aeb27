// Stages of the real pack from their seeds: what happens between two stages never changes the
// next one, and a different level seed gives a different run.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/objects/ContentFolder.h"
#include "engine/objects/Resources.h"
#include "engine/objects/Runtime.h"
#include "interface/GameComponents.h"
#include "world/RunSeed.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/level/HeadlessStages.h"
#include "world/level/LevelTemplate.h"

namespace {

std::string Dump(const world::GridWorld* grid) {
  std::ostringstream out;
  for (int row = 0; grid && row < grid->Rows(); ++row) {
    for (int col = 0; col < grid->Cols(); ++col) {
      const world::Square* square = grid->Square(col, row);
      std::string token = "o";
      for (const world::InGameEntity* e : {square->Character(), square->Element(), square->Loot()})
        if (e) {
          token = e->Id();
          break;
        }
      out << token << ' ';
    }
    out << '\n';
  }
  return out.str();
}

// The boards of stages 1 to 13, with `extra` level-generation draws made between stages (what
// play would draw: improvements, dressing of objects created in play).
std::vector<std::string> Stages(int32_t levelSeed, int extra) {
  engine::Runtime runtime;
  interface::registerGameComponents();
  world::HeadlessStages stages({31, levelSeed});
  std::vector<std::string> boards;
  for (int stage = 1; stage <= 13; ++stage) {
    stages.NextStage();
    boards.push_back(Dump(stages.Board()));
    for (int i = 0; i < extra * stage; ++i) world::RunSeed::instance()->RandomLevelGeneration().Next(0, 7);
  }
  return boards;
}

class StageSeedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ContentFolder::set({});
    engine::Resources::clearCache();
    world::LevelTemplate::ClearCache();
  }
};

TEST_F(StageSeedTest, DrawsMadeDuringPlayDoNotChangeTheNextStage) {
  const auto quiet = Stages(424242, 0);
  EXPECT_EQ(Stages(424242, 3), quiet);
  EXPECT_NE(Stages(424243, 0), quiet);
}

int Count(const world::GridWorld* grid, const std::string& id) {
  int found = 0;
  for (const world::Square* square : grid->Squares())
    if (square->Element() && square->Element()->Id() == id) ++found;
  return found;
}

// Stages 1 to 3 each place the run's two green chests; the board's repair never clears one.
TEST_F(StageSeedTest, TheGreenChestsOfTheFirstStagesSurviveTheBoardRepair) {
  engine::Runtime runtime;
  interface::registerGameComponents();
  for (int32_t seed = 1; seed <= 40; ++seed) {
    world::HeadlessStages stages({seed, -seed * 7919});
    for (int stage = 1; stage <= 3; ++stage) {
      stages.NextStage();
      EXPECT_GE(Count(stages.Board(), "base_GreenChest"), 2) << "seeds " << seed << "," << -seed * 7919 << " stage " << stage;
    }
  }
}

}  // namespace
