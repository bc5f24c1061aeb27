#include <gtest/gtest.h>

#include <set>

#include "engine/Log.h"
#include "world/RandomHelper.h"
#include "world/level/LevelHelper.h"
#include "StageFixture.h"

using world::LevelForSeedV1;
using world::Square;

namespace {

class StageGenerationTest : public leveltest::StageTest {
 protected:
  int CountOnRow(const std::string& id, int row) {
    int n = 0;
    for (Square* s : grid->Row(row))
      if (s->Element() && s->Element()->Id() == id) ++n;
    return n;
  }
  void FillWith(const std::string& id, std::function<bool(Square*)> where = [](Square*) { return true; }) {
    for (Square* s : grid->Squares())
      if (s->IsFree() && where(s)) grid->PlaceElement(s, id);
  }
};

TEST_F(StageGenerationTest, RemovalsNeverTakeAnUnalterableElement) {
  for (int levelSeed = 0; levelSeed < 20; ++levelSeed) {
    StartRun(levelSeed, 5);
    MakeBoard();
    FillWith("base_Stone", [](Square* s) { return s->RowIndex() > 0 && s->RowIndex() < 7; });
    const int stones = Count("base_Stone");
    MakeLevel({0}, "Desert")->AlterateGrid(*grid);  // no element templates: only removals
    EXPECT_EQ(Count("base_Stone"), stones) << levelSeed;
    grid->object()->destroy();
    runtime.destroyPending();
  }
}

TEST_F(StageGenerationTest, TheGreenChestsComeOnTheFirstThreeStagesOfTheMainBoard) {
  struct Case {
    int stage;
    int remaining;
    bool parallel;
    int chests;
  };
  for (auto c : {Case{1, 2, false, 2}, Case{3, 2, false, 2}, Case{2, 1, false, 1}, Case{4, 2, false, 0},
                 Case{1, 2, true, 0}}) {
    for (int levelSeed = 0; levelSeed < 5; ++levelSeed) {
      world::GameData::greenChestRemaining = c.remaining;
      StartRun(levelSeed, c.stage);
      MakeBoard();
      auto level = MakeLevel({0}, "Desert");
      level->SetParallelWorld(c.parallel);
      level->AlterateGrid(*grid);
      EXPECT_EQ(Count("base_GreenChest"), c.chests) << "stage " << c.stage << " seed " << levelSeed;
      EXPECT_EQ(CountOnRow("base_GreenChest", 0), 0) << "row 0 is avoided while other squares are free";
      grid->object()->destroy();
      runtime.destroyPending();
    }
  }
}

TEST_F(StageGenerationTest, AGreenChestTakesRowZeroOnlyAfterItsRedrawsRunOut) {
  StartRun(3, 1);
  MakeBoard();
  FillWith("forest_Tree", [](Square* s) { return s->RowIndex() > 0; });
  auto level = MakeLevel();
  level->PlaceGreenChest(*grid);
  EXPECT_EQ(CountOnRow("base_GreenChest", 0), 1);
  EXPECT_TRUE(leveltest::DrewExactly(L(), 3 + 1, 1 + LevelForSeedV1::kMaxAttempts));

  seed->Reinit(1);
  FillWith("forest_Tree");
  level->PlaceGreenChest(*grid);  // no free square: nothing, no draw
  EXPECT_EQ(Count("base_GreenChest"), 1);
  EXPECT_TRUE(leveltest::DrewExactly(L(), 3 + 1, 0));
}

TEST_F(StageGenerationTest, TheBossSignAlwaysComesTheStageBeforeTheBossAndItsDrawIsAlwaysMade) {
  int placedOnFive = 0;
  for (int levelSeed = 0; levelSeed < 30; ++levelSeed) {
    for (int stage : {5, 11, 23}) {
      StartRun(levelSeed, stage);
      MakeBoard();
      MakeLevel()->PlaceBossSign(*grid);
      const int signs = Count("base_BossSign");
      // The 40 / 60 draw decides on other stages.
      world::SeededRandom replay(levelSeed + stage);
      const bool drawnYes = world::RandomHelper::Choose({40, 60}, &replay) == 0;
      EXPECT_EQ(signs, stage % 12 == 11 || drawnYes ? 1 : 0) << "stage " << stage << " seed " << levelSeed;
      EXPECT_EQ(CountOnRow("base_BossSign", 0) + CountOnRow("base_BossSign", 7), 0);
      if (stage == 5) placedOnFive += signs;
      grid->object()->destroy();
      runtime.destroyPending();
    }
  }
  EXPECT_GT(placedOnFive, 0);
  EXPECT_LT(placedOnFive, 30);
}

TEST_F(StageGenerationTest, BossAndAwardStagesGetNoBossSignAndNoDraw) {
  context.AddCharacter("Forest", "forest_Boss", 1, 0,
                       R"(, {"type": "Boss", "bossLevels": ["Forest/BossLevels/forest_BossLevel"]})");
  StartRun(4, 12);
  manager->NewLevel(12);
  ASSERT_TRUE(world::LevelHelper::IsBossLevel());
  seed->Reinit(12);
  MakeBoard();
  MakeLevel()->PlaceBossSign(*grid);
  EXPECT_EQ(Count("base_BossSign"), 0);
  EXPECT_TRUE(leveltest::DrewExactly(L(), 4 + 12, 0));
}

TEST_F(StageGenerationTest, HowManyCharactersAStageWants) {
  context.AddCharacter("Forest", "forest_Goblin", 1, 0);
  struct Case {
    int stage;
    std::vector<float> weights;
    int least, most;
  };
  // Stage 1: one; fewer than two weights: none; stages 2-3: one or two by a draw; from stage 4
  // the budget and the weights cap it.
  for (const auto& c : {Case{1, {0, 0, 0, 100}, 1, 1}, Case{1, {100}, 0, 0}, Case{3, {0, 0, 0, 100}, 1, 2},
                        Case{8, {0, 0, 0, 100}, 1, 2}, Case{8, {0, 100}, 1, 1}, Case{20, {0, 0, 0, 100}, 1, 3}}) {
    std::set<int> seen;
    for (int levelSeed = 0; levelSeed < 30; ++levelSeed) {
      StartRun(levelSeed, c.stage);
      MakeBoard();
      context.spawned.clear();
      MakeLevel(c.weights)->SpawnCharacters(*grid);
      const int n = static_cast<int>(context.spawned.size());
      EXPECT_GE(n, c.least) << "stage " << c.stage;
      EXPECT_LE(n, c.most) << "stage " << c.stage;
      seen.insert(n);
      grid->object()->destroy();
      runtime.destroyPending();
    }
    if (c.stage == 3) {
      EXPECT_EQ(seen, (std::set<int>{1, 2}));
    }
  }
}

TEST_F(StageGenerationTest, OnlyCharactersTheStageCanAffordAreSpawned) {
  // Too strong, too rare for any draw, a boss, a template without Character: none is ever chosen.
  context.AddCharacter("Forest", "forest_Ogre", 9, 0);
  context.AddCharacter("Forest", "forest_Phantom", 1, 5);
  context.AddCharacter("Forest", "forest_Boss", 1, 0, R"(, {"type": "Boss"})");
  context.characters["Forest"].push_back(engine::Template::parse(
      R"({"name": "forest_Stump", "components": [{"type": "InGameEntity", "id": "forest_Stump"},
         {"type": "PNJ"}]})",
      "stump"));
  for (int levelSeed = 0; levelSeed < 20; ++levelSeed) {
    StartRun(levelSeed, 5);
    MakeBoard();
    auto level = MakeLevel({0, 0, 100});
    for (int rarity = 0; rarity < 5; ++rarity) EXPECT_EQ(level->SpawnCharacter(*grid, "Forest", 2, rarity), nullptr);
    grid->object()->destroy();
    runtime.destroyPending();
  }
  EXPECT_TRUE(context.spawned.empty());
}

TEST_F(StageGenerationTest, ATwinOfTheHeroComesSixTimesInAHundred) {
  context.AddCharacter("Forest", "base_Hero", 1, 0);
  int twins = 0;
  for (int levelSeed = 0; levelSeed < 400; ++levelSeed) {
    StartRun(levelSeed, 5);
    MakeBoard();
    if (MakeLevel()->SpawnCharacter(*grid, "Forest", 1, 0)) ++twins;
    grid->object()->destroy();
    runtime.destroyPending();
  }
  EXPECT_GT(twins, 8);
  EXPECT_LT(twins, 45);
}

TEST_F(StageGenerationTest, ImprovingCharactersEndsEvenWhenNoPowerIsSpent) {
  context.AddCharacter("Forest", "forest_Imp", 1, 0, R"(, {"type": "ImprovableCharacter"})");
  context.AddCharacter("Forest", "forest_Goblin", 1, 0);
  StartRun(9, 5);
  MakeBoard();
  auto level = MakeLevel();
  auto* imp = context.Spawn("forest_Imp", grid->Square(2, 2));
  auto* goblin = context.Spawn("forest_Goblin", grid->Square(3, 3));
  // The fake improvement never spends power: the loop stops at its bound.
  level->ImproveCharacters({engine::Handle<world::InGameEntity>(goblin), engine::Handle<world::InGameEntity>(imp)}, 4);
  EXPECT_EQ(context.improveCalls, LevelForSeedV1::kMaxAttempts - 1) << "one round took the goblin off the list";

  // A list without improvable characters empties itself, one draw per member.
  context.improveCalls = 0;
  seed->Reinit(5);
  level->ImproveCharacters({engine::Handle<world::InGameEntity>(goblin)}, 4);
  EXPECT_EQ(context.improveCalls, 0);
  EXPECT_TRUE(leveltest::DrewExactly(L(), 9 + 5, 1));
}

TEST_F(StageGenerationTest, LootsAreDroppedFromTheLevelsEnvironmentBaseOrAnother) {
  std::map<int, int> counts;
  std::set<std::string> environments;
  for (int levelSeed = 0; levelSeed < 300; ++levelSeed) {
    StartRun(levelSeed, 1);
    MakeBoard();
    context.drops.clear();
    MakeLevel()->PlaceLoots(*grid);
    ++counts[static_cast<int>(context.drops.size())];
    for (const auto& [rarity, env] : context.drops) {
      environments.insert(env);
      // Stage 1: nothing rarer than banal comes out of the rarity draw.
      EXPECT_TRUE(rarity == world::RarityLevel::COLLECTIBLE || rarity == world::RarityLevel::BANAL ||
                  rarity == world::RarityLevel::RARE || rarity == world::RarityLevel::EXTRAORDINARY);
    }
    grid->object()->destroy();
    runtime.destroyPending();
  }
  EXPECT_GT(counts[0], 250) << "94 in 100 stages have no loot";
  EXPECT_GT(counts[1], 0);
  EXPECT_TRUE(environments.count("Forest") && environments.count("Base"));
}

TEST_F(StageGenerationTest, LootRaritiesWaitForLaterStagesAndTheFirstBoss) {
  const std::vector<float> all{1, 1, 1, 1, 1, 1};
  using world::RarityLevel;
  struct Case {
    int index, stage, bosses;
    std::optional<RarityLevel> rarity;
  };
  for (const auto& c : {Case{0, 9, 0, std::nullopt}, Case{1, 9, 0, RarityLevel::COLLECTIBLE},
                        Case{2, 9, 0, RarityLevel::BANAL}, Case{3, 2, 0, RarityLevel::BANAL},
                        Case{3, 3, 0, RarityLevel::RARE}, Case{4, 7, 0, RarityLevel::RARE},
                        Case{4, 8, 0, RarityLevel::EXTRAORDINARY}, Case{5, 9, 0, RarityLevel::EXTRAORDINARY}}) {
    context.stage = c.stage;
    EXPECT_EQ(world::RandomHelper::RarityFromResult(c.index, all), c.rarity) << c.index << " at " << c.stage;
  }
  // A zero weight closes its rarity.
  EXPECT_EQ(world::RandomHelper::RarityFromResult(4, {0, 25, 70, 0, 0, 1}), std::nullopt);
}

}  // namespace
