/*
 * Checks the steps that fill a stage's board: removals and alterations, green chests, the boss
 * sign, characters, improvements and loot. Two methods are used. Some tests repeat a step over
 * many seeds and check limits or rough frequencies; others make the same draws on a second source
 * seeded with level seed plus stage and compare the predicted result with the board. The latter
 * depend on the exact order and number of draws, so a change to either in the generation code
 * breaks them even when the board still looks right. Tests that loop destroy each board before
 * making the next.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/base/Log.h"
#include "world/RandomHelper.h"
#include "world/level/LevelHelper.h"
#include "StageFixture.h"

using world::LevelForSeedV1;
using world::Square;

namespace {

class StageGenerationTest : public leveltest::StageTest {
 protected:
  // Looks at elements only; a character with the same id on that row is not counted.
  int CountOnRow(const std::string& id, int row) {
    int n = 0;
    for (Square* s : grid->Row(row))
      if (s->Element() && s->Element()->Id() == id) ++n;
    return n;
  }
  // Passes over squares that are not free, so the hero's square and whatever was placed earlier
  // stay as they are.
  void FillWith(const std::string& id, std::function<bool(Square*)> where = [](Square*) { return true; }) {
    for (Square* s : grid->Squares())
      if (s->IsFree() && where(s)) grid->PlaceElement(s, id);
  }
};

TEST_F(StageGenerationTest, RemovalsNeverTakeAnUnalterableElement) {
  for (int levelSeed = 0; levelSeed < 20; ++levelSeed) {
    StartRun(levelSeed, 5);
    MakeBoard();
    // Rows 1 to 6 are filled, 36 squares on the 6 by 8 board. The hero's row and the top row stay
    // bare.
    FillWith("base_Stone", [](Square* s) { return s->RowIndex() > 0 && s->RowIndex() < 7; });
    const int stones = Count("base_Stone");
    // Stage 5 is past the green chests, so nothing is added and a smaller count could only come
    // from a removal.
    MakeLevel({0}, "Desert")->AlterateGrid(*grid);  // no element templates: only removals
    EXPECT_EQ(Count("base_Stone"), stones) << levelSeed;
    // destroy only marks the board; destroyPending carries it out. Both are needed before `grid`
    // is pointed at the next board.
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
  // The cases vary one condition at a time: first and last stage with chests, only one chest
  // remaining, the stage just after, and a parallel world.
  for (auto c : {Case{1, 2, false, 2}, Case{3, 2, false, 2}, Case{2, 1, false, 1}, Case{4, 2, false, 0},
                 Case{1, 2, true, 0}}) {
    for (int levelSeed = 0; levelSeed < 5; ++levelSeed) {
      // The count is global game data and outlives a board, so it is set again for every seed.
      world::GameData::greenChestRemaining = c.remaining;
      StartRun(levelSeed, c.stage);
      MakeBoard();
      auto level = MakeLevel({0}, "Desert");
      // Has to be set before AlterateGrid, which is where the chests are placed or left out.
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
  // Only row 0 is left free, so each draw lands on a row the chest is meant to avoid.
  FillWith("forest_Tree", [](Square* s) { return s->RowIndex() > 0; });
  auto level = MakeLevel();
  level->PlaceGreenChest(*grid);
  EXPECT_EQ(CountOnRow("base_GreenChest", 0), 1);
  // One first draw and kMaxAttempts redraws, counted from the stage's seed 3 + 1 = 4. Only then is
  // the unwanted row accepted.
  EXPECT_TRUE(leveltest::DrewExactly(L(), 3 + 1, 1 + LevelForSeedV1::kMaxAttempts));

  // Sets the source back to its start, so that the check at the end counts the draws of the second
  // call alone.
  seed->Reinit(1);
  FillWith("forest_Tree");
  level->PlaceGreenChest(*grid);  // no free square: nothing, no draw
  EXPECT_EQ(Count("base_GreenChest"), 1);
  EXPECT_TRUE(leveltest::DrewExactly(L(), 3 + 1, 0));
}

TEST_F(StageGenerationTest, TheBossSignAlwaysComesTheStageBeforeTheBossAndItsDrawIsAlwaysMade) {
  int placedOnFive = 0;
  for (int levelSeed = 0; levelSeed < 30; ++levelSeed) {
    // Stages 11 and 23 come directly before boss stages 12 and 24; stage 5 leaves the matter to
    // chance.
    for (int stage : {5, 11, 23}) {
      StartRun(levelSeed, stage);
      MakeBoard();
      MakeLevel()->PlaceBossSign(*grid);
      const int signs = Count("base_BossSign");
      // The 40 / 60 draw decides on other stages.
      world::SeededRandom replay(levelSeed + stage);
      // Choose returns the index of the weight it hit, so 0 means the 40 in 100 chance of a sign
      // came up.
      const bool drawnYes = world::RandomHelper::Choose({40, 60}, &replay) == 0;
      EXPECT_EQ(signs, stage % 12 == 11 || drawnYes ? 1 : 0) << "stage " << stage << " seed " << levelSeed;
      // A sign may stand neither on the top row nor on the bottom one.
      EXPECT_EQ(CountOnRow("base_BossSign", 0) + CountOnRow("base_BossSign", 7), 0);
      if (stage == 5) placedOnFive += signs;
      grid->object()->destroy();
      runtime.destroyPending();
    }
  }
  // Both outcomes must occur among the thirty seeds, or the comparison on stage 5 would have
  // tested only one of them.
  EXPECT_GT(placedOnFive, 0);
  EXPECT_LT(placedOnFive, 30);
}

TEST_F(StageGenerationTest, BossAndAwardStagesGetNoBossSignAndNoDraw) {
  context.AddCharacter("Forest", "forest_Boss", 1, 0,
                       R"(, {"type": "Boss", "bossLevels": ["Forest/BossLevels/forest_BossLevel"]})");
  StartRun(4, 12);
  // Makes the boss stage current, which PlaceBossSign depends on. This uses the level source, so
  // it is seeded again below before draws are counted.
  manager->NewLevel(12);
  ASSERT_TRUE(world::LevelHelper::IsBossLevel());
  seed->Reinit(12);
  MakeBoard();
  MakeLevel()->PlaceBossSign(*grid);
  EXPECT_EQ(Count("base_BossSign"), 0);
  EXPECT_TRUE(leveltest::DrewExactly(L(), 4 + 12, 0));
}

TEST_F(StageGenerationTest, HowManyCharactersAStageWants) {
  // The cheapest possible character, so that the number spawned is limited by the stage and the
  // weights and not by a lack of candidates.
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
      // The context keeps adding to this list from board to board, so it is emptied before each
      // count.
      context.spawned.clear();
      MakeLevel(c.weights)->SpawnCharacters(*grid);
      const int n = static_cast<int>(context.spawned.size());
      EXPECT_GE(n, c.least) << "stage " << c.stage;
      EXPECT_LE(n, c.most) << "stage " << c.stage;
      seen.insert(n);
      grid->object()->destroy();
      runtime.destroyPending();
    }
    // Limits alone would also pass if the stage gave the same number each time, so here both one
    // and two must have occurred.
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
  // Pushed in directly, because AddCharacter would give it the Character component it has to lack.
  context.characters["Forest"].push_back(engine::Template::parse(
      R"({"name": "forest_Stump", "components": [{"type": "InGameEntity", "id": "forest_Stump"},
         {"type": "PNJ"}]})",
      "stump"));
  for (int levelSeed = 0; levelSeed < 20; ++levelSeed) {
    StartRun(levelSeed, 5);
    MakeBoard();
    auto level = MakeLevel({0, 0, 100});
    // The rarities asked for run from 0 to 4 and so stop just below the phantom's 5.
    for (int rarity = 0; rarity < 5; ++rarity) EXPECT_EQ(level->SpawnCharacter(*grid, "Forest", 2, rarity), nullptr);
    grid->object()->destroy();
    runtime.destroyPending();
  }
  EXPECT_TRUE(context.spawned.empty());
}

TEST_F(StageGenerationTest, ATwinOfTheHeroComesSixTimesInAHundred) {
  // The only candidate has the hero's own id, so any character that appears is a twin.
  context.AddCharacter("Forest", "base_Hero", 1, 0);
  int twins = 0;
  for (int levelSeed = 0; levelSeed < 400; ++levelSeed) {
    StartRun(levelSeed, 5);
    MakeBoard();
    if (MakeLevel()->SpawnCharacter(*grid, "Forest", 1, 0)) ++twins;
    grid->object()->destroy();
    runtime.destroyPending();
  }
  // Six in a hundred over 400 seeds is about 24. The limits are wide on purpose: they tell a rare
  // twin from none and from a common one without fixing the exact count.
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
  // Each round either improves the imp or drops the goblin, and the rounds are limited to
  // kMaxAttempts. One round goes to the goblin and the others are improvements.
  EXPECT_EQ(context.improveCalls, LevelForSeedV1::kMaxAttempts - 1) << "one round took the goblin off the list";

  // A list without improvable characters empties itself, one draw per member.
  context.improveCalls = 0;
  seed->Reinit(5);
  level->ImproveCharacters({engine::Handle<world::InGameEntity>(goblin)}, 4);
  EXPECT_EQ(context.improveCalls, 0);
  // The goblin is drawn once and taken off. The list is then empty, which ends the loop although
  // all 4 power is left.
  EXPECT_TRUE(leveltest::DrewExactly(L(), 9 + 5, 1));
}

// The element registry holds only what a test names; the draws of an alteration are replayed on
// a copy of the level-generation source and what they should give is compared with the board.
class AlterationTest : public StageGenerationTest {
 protected:
  void SetUp() override {
    StageGenerationTest::SetUp();
    // Only the lists by environment are emptied. Elements can still be placed by id, so FillWith
    // and the green chests work, while an alteration finds nothing except what a test registers.
    elements->prefabsByEnvironment = {};
  }
  // `generator` is pasted in after the first component and must start with a comma, as the text
  // from Free does.
  void Register(const std::string& id, const std::string& env, const std::string& generator = "") {
    auto prefab = engine::Template::parse(R"({"name": ")" + id + R"(", "components": [{"type": "InGameEntity",
        "id": ")" + id + R"(", "environments": ")" + env + R"(", "isWalkable": false})" + generator + "]}", id);
    ASSERT_TRUE(prefab);
    elements->prefabsById[id] = prefab;
    // Files the element under its environments, which is where alterations look. An entry by id
    // alone would never be drawn.
    elements->ProcessInGameEntityEnvironments(prefab);
  }
  // `rarity` holds in general, and an entry in `specific` replaces it for the environment it
  // names.
  static std::string Free(const std::string& rarity = "BANAL", const std::string& specific = "") {
    return R"(, {"type": "FreeSquareGenerator", "elementRarity": ")" + rarity + R"(", "specificRarities": [)" +
           specific + "]}";
  }
  // The environment an alteration draws: "Base", the level's, or one of the plan's.
  std::string DrawnEnvironment(world::SeededRandom& replay) {
    // One sample picks the group and the last group takes one more. StartRun's only box is Forest,
    // so that case gives the forest as well, but its extra draw still has to be made.
    switch (world::RandomHelper::Choose({7, 90, 3}, &replay)) {
      case 0: return "Base";
      case 1: return "Forest";
      default: return manager->EnvironmentIds()[replay.Next(0, static_cast<int>(manager->EnvironmentIds().size()))];
    }
  }
  // An alteration's strength, or -1 when its extra draw ends it.
  static int DrawnStrength(world::SeededRandom& replay) {
    const int strength = world::RandomHelper::Choose({65, 26, 8, 1}, &replay);
    // The extra draw is made only at strength 0, where one result in four ends the alteration.
    // Higher strengths take a single sample, so the order of the two conditions matters.
    return strength == 0 && replay.Next(0, 4) == 0 ? -1 : strength;
  }
  // The square a free-square generator takes: up to five draws.
  static Square* DrawnFreeSquare(world::SeededRandom& replay, const std::vector<Square*>& squares) {
    // Stops at the first free square, so the number of samples varies from one to five. Five
    // misses give null.
    for (int draw = 0; draw < 5; ++draw)
      if (Square* s = squares[replay.Next(0, static_cast<int>(squares.size()))]; s->IsFree()) return s;
    return nullptr;
  }
  std::string ElementOn(Square* s) { return s && s->Element() ? s->Element()->Id() : ""; }
};

TEST_F(AlterationTest, AnAlterationDrawsItsEnvironmentStrengthThenAGeneratorTheRarityLets) {
  // What each element's rarity is for the forest levels: an oak needs strength 2, a rose 1, a
  // log has no generator; of the base, moss always passes there and a bush never does (both
  // the other way round elsewhere).
  Register("forest_Oak", "Forest", Free("BANAL", R"({"environment": "Forest", "elementRarity": "EXTRAORDINARY"})"));
  Register("forest_Rose", "Forest", Free("BANAL", R"({"environment": "Forest", "elementRarity": "RARE"})"));
  Register("forest_Log", "Forest");
  Register("base_Rock", "Base");
  Register("base_Bush", "Base", Free("BANAL", R"({"environment": "Forest", "elementRarity": "UNAVAILABLE"})"));
  Register("base_Moss", "Base", Free("UNAVAILABLE", R"({"environment": "Forest", "elementRarity": "BANAL"})"));
  // In the order of registration, because the drawn index has to point at the same element as in
  // the registry.
  const std::vector<std::string> forest{"forest_Oak", "forest_Rose", "forest_Log"};
  std::set<std::string> seen;
  for (int levelSeed = 0; levelSeed < 100; ++levelSeed) {
    StartRun(levelSeed, 5);
    MakeBoard();
    // Row 2 is all a generator can take: its five draws often miss.
    FillWith("base_Rock", [](Square* s) { return s->RowIndex() > 0 && s->RowIndex() != 2; });
    std::vector<Square*> squares = grid->NewSquares();
    // The whole replay runs before ApplyAlteration. It asks which squares are free, and the answer
    // would differ once an element has been placed.
    world::SeededRandom replay(levelSeed + 5);
    // Each try makes up to five square draws, so three tries can take 15 samples before giving up.
    auto generatorTries = [&](int tries) -> Square* {
      for (int attempt = 0; attempt < tries; ++attempt)
        if (Square* s = DrawnFreeSquare(replay, squares)) return s;
      return nullptr;
    };

    std::string expected, path;
    Square* where = nullptr;
    const std::string env = DrawnEnvironment(replay);
    const int strength = DrawnStrength(replay);
    std::vector<std::string> gated;
    // What the rarity lets through depends on environment and strength. In the base group the moss
    // passes at each strength; in the forest strength 0 lets nothing through, 1 the rose, and 2 or
    // 3 the oak as well.
    if (env == "Base") gated = {"base_Moss"};
    else if (strength >= 2) gated = {"forest_Oak", "forest_Rose"};
    else if (strength == 1) gated = {"forest_Rose"};
    // Tested first, because an ended alteration makes no further draw even when its environment
    // has elements that would pass.
    if (strength < 0) {
      path = "ended";
    } else if (!gated.empty()) {
      // The choice is drawn even when only one element is left, as with the moss.
      expected = gated[replay.Next(0, static_cast<int>(gated.size()))];
      where = generatorTries(3);
      path = expected;
    } else {
      path = "fallback";
      // Here a new element is drawn on each of three attempts, with a single try of its generator.
      // Drawing the log, which has no generator, uses up an attempt without any square draw.
      for (int attempt = 0; attempt < 3 && !where; ++attempt) {
        expected = forest[replay.Next(0, 3)];
        if (expected != "forest_Log") where = generatorTries(1);
      }
    }

    MakeLevel()->ApplyAlteration(squares);
    int placed = 0;
    for (const char* id : {"forest_Oak", "forest_Rose", "base_Bush", "base_Moss"}) placed += Count(id);
    EXPECT_EQ(placed, where ? 1 : 0) << "seed " << levelSeed << ", " << path;
    if (where) {
      EXPECT_EQ(ElementOn(where), expected) << "seed " << levelSeed << ", " << path;
    }
    // Catches a difference in the number of draws that the board does not show, for instance when
    // no square was found.
    EXPECT_EQ(L().Sample(), replay.Sample()) << "seed " << levelSeed << ", " << path << ": the draws made";
    seen.insert(path);
    grid->object()->destroy();
    runtime.destroyPending();
  }
  // All five paths must have come up among the hundred seeds, so no branch of the replay goes
  // untested.
  EXPECT_EQ(seen, (std::set<std::string>{"base_Moss", "forest_Oak", "forest_Rose", "fallback", "ended"}));
}

TEST_F(AlterationTest, RemovalsThenAlterationsThenTheGreenChestsAreDrawnInThatOrder) {
  // No element template at all: the alterations only draw their environment and strength.
  for (int levelSeed = 0; levelSeed < 80; ++levelSeed) {
    for (int stage : {3, 4}) {
      StartRun(levelSeed, stage);
      MakeBoard();
      FillWith("forest_Tree", [](Square* s) { return s->RowIndex() > 0; });
      // Row 0 is not among these squares. Its squares hold no trees and would otherwise be counted
      // as emptied.
      std::vector<Square*> squares = grid->NewSquares();
      world::SeededRandom replay(levelSeed + stage);
      std::set<Square*> removed;
      // The number of removals runs from 0 to 19. Squares are drawn with repetition, so the set
      // can be smaller than that number: the same square drawn twice loses only one tree.
      for (int removals = replay.Next(0, 20); removals > 0; --removals)
        removed.insert(squares[replay.Next(0, static_cast<int>(squares.size()))]);
      removed.erase(grid->Square(0, 7));  // the hero's square holds no tree
      // The index drawn is the number of alterations, from 0 to 20. The weight of 0 at the front
      // rules out none, which the assertion below relies on.
      const int alterations = world::RandomHelper::Choose(
          {0, 10, 20, 20, 10, 10, 5, 5, 5, 5, 10, 5, 5, 5, 5, 10, 3, 3, 3, 3, 3}, &replay);
      ASSERT_GE(alterations, 1);
      for (int i = 0; i < alterations; ++i) {
        DrawnEnvironment(replay);
        DrawnStrength(replay);
      }

      MakeLevel({0}, "Forest")->AlterateGrid(*grid);
      std::set<Square*> emptied;
      for (Square* s : squares)
        if (s != grid->Square(0, 7) && !s->Element()) emptied.insert(s);
      const int chests = Count("base_GreenChest");
      if (stage == 3) {
        // Each chest takes a square that was free: it may fill one the removals emptied.
        EXPECT_EQ(chests, 2) << "seed " << levelSeed;
        // Suppose 5 squares were cleared and one chest stands on one of them, the other on row 0.
        // Then 4 are still empty, and 4 + 2 equals 5 + 1.
        EXPECT_EQ(emptied.size() + chests, removed.size() + CountOnRow("base_GreenChest", 0)) << "seed " << levelSeed;
      } else {
        EXPECT_EQ(emptied, removed) << "seed " << levelSeed;
        // Compared on stage 4 only, since the chests of stage 3 make draws that this replay leaves
        // out.
        EXPECT_EQ(L().Sample(), replay.Sample()) << "seed " << levelSeed << ": the draws made";
      }
      grid->object()->destroy();
      runtime.destroyPending();
    }
  }
}

TEST_F(StageGenerationTest, EachImprovementDrawsAMemberAndAddsMinusTwoToOneToThePowerLeft) {
  context.AddCharacter("Forest", "forest_Imp", 1, 0, R"(, {"type": "ImprovableCharacter"})");
  context.AddCharacter("Forest", "forest_Elf", 1, 0, R"(, {"type": "ImprovableCharacter"})");
  context.AddCharacter("Forest", "forest_Goblin", 1, 0);
  // Each improvement reports 2 power as spent, whatever level was asked for.
  context.improveUses = 2;
  for (int levelSeed = 0; levelSeed < 10; ++levelSeed) {
    StartRun(levelSeed, 5);
    MakeBoard();
    std::vector<engine::Handle<world::InGameEntity>> members;
    int column = 1;
    for (const char* id : {"forest_Imp", "forest_Goblin", "forest_Elf"})
      members.emplace_back(context.Spawn(id, grid->Square(column++, 2)));
    std::vector<std::string> expected;
    world::SeededRandom replay(levelSeed + 5);
    // A copy, because the replay removes the goblin from it while the real call needs the full
    // list.
    auto left = members;
    for (int power = 7; power > 0 && !left.empty();) {
      const int index = replay.Next(0, static_cast<int>(left.size()));
      if (left[index]->Id() == "forest_Goblin") {
        // Dropping a member costs its draw but no power, and the next draw is over a shorter list.
        left.erase(left.begin() + index);
        continue;
      }
      // The upper end is not included, so -2 to 1 is added: with 7 power left the level asked for
      // lies between 5 and 8.
      expected.push_back(left[index]->Id() + " " + std::to_string(power + replay.Next(-2, 2)));
      power -= 2;
    }
    context.improved.clear();
    MakeLevel()->ImproveCharacters(members, 7);
    EXPECT_EQ(context.improved, expected) << "seed " << levelSeed;
    // The power goes 7, 5, 3, 1, so the last improvement starts with only 1 left and still takes
    // place.
    EXPECT_EQ(context.improved.size(), 4u) << "seed " << levelSeed << ": 7 power at 2 a time";
    EXPECT_EQ(L().Sample(), replay.Sample()) << "seed " << levelSeed << ": the draws made";
    grid->object()->destroy();
    runtime.destroyPending();
  }
}

TEST_F(StageGenerationTest, LootsAreDroppedFromTheLevelsEnvironmentBaseOrAnother) {
  std::map<int, int> counts;
  std::set<std::string> environments;
  std::map<std::optional<world::RarityLevel>, int> rarities;
  int drops = 0;
  for (int levelSeed = 0; levelSeed < 2000; ++levelSeed) {
    StartRun(levelSeed, 1);
    MakeBoard();
    context.drops.clear();
    MakeLevel()->PlaceLoots(*grid);
    ++counts[static_cast<int>(context.drops.size())];
    for (const auto& [rarity, env] : context.drops) {
      environments.insert(env);
      ++rarities[rarity];
      ++drops;
    }
    grid->object()->destroy();
    runtime.destroyPending();
  }
  // About 1880 of the 2000 stages should have no loot, and 1800 leaves room for chance.
  EXPECT_GT(counts[0], 1800) << "94 in 100 stages have no loot";
  EXPECT_GT(counts[1], 0);
  EXPECT_TRUE(environments.count("Forest") && environments.count("Base"));
  // Stage 1 turns the rare weight into banal ones: 25 collectible, 73 banal, and only the
  // extraordinary and fabled weights, stepped down, give 1 rare and 1 extraordinary in 100.
  using world::RarityLevel;
  // Both are counted together because each is expected only about once in a hundred drops, too
  // seldom to check alone.
  const int rare = rarities[RarityLevel::RARE] + rarities[RarityLevel::EXTRAORDINARY];
  EXPECT_EQ(rarities[RarityLevel::COLLECTIBLE] + rarities[RarityLevel::BANAL] + rare, drops) << "never none or fabled";
  // The limits sit well below the expected 73 and 25 in a hundred, and the one for rare drops well
  // above the expected 2, so they hold for a modest number of drops.
  EXPECT_GT(rarities[RarityLevel::BANAL], drops * 6 / 10);
  EXPECT_GT(rarities[RarityLevel::COLLECTIBLE], drops * 15 / 100);
  EXPECT_LE(rare, drops * 5 / 100);
}

TEST_F(StageGenerationTest, LootRaritiesWaitForLaterStagesAndTheFirstBoss) {
  const std::vector<float> all{1, 1, 1, 1, 1, 1};
  using world::RarityLevel;
  struct Case {
    int index, stage, bosses;
    std::optional<RarityLevel> rarity;
  };
  // The pairs around a threshold show where it lies: index 3 is lowered to banal on stage 2 and
  // stays rare on 3, index 4 is lowered to rare on 7 and stays extraordinary on 8. Index 5 is
  // lowered by one step as no boss has fallen.
  for (const auto& c : {Case{0, 9, 0, std::nullopt}, Case{1, 9, 0, RarityLevel::COLLECTIBLE},
                        Case{2, 9, 0, RarityLevel::BANAL}, Case{3, 2, 0, RarityLevel::BANAL},
                        Case{3, 3, 0, RarityLevel::RARE}, Case{4, 7, 0, RarityLevel::RARE},
                        Case{4, 8, 0, RarityLevel::EXTRAORDINARY}, Case{5, 9, 0, RarityLevel::EXTRAORDINARY}}) {
    // The stage is read through the installed context, so no run, board or level is needed here.
    context.stage = c.stage;
    EXPECT_EQ(world::RandomHelper::RarityFromResult(c.index, all), c.rarity) << c.index << " at " << c.stage;
  }
  // A zero weight closes its rarity.
  EXPECT_EQ(world::RandomHelper::RarityFromResult(4, {0, 25, 70, 0, 0, 1}), std::nullopt);
}

}  // namespace
