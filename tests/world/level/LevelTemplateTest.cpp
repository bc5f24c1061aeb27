/*
 * Checks how level templates are read from content files and how their rows become the list of
 * elements for a stage. LevelTemplate::Load and LoadFolder supply templates with their rows still
 * as text; LevelForSeedV1 splits that text into tokens and may mirror each line. GenerateGrid
 * takes the mirror draw from the current run's level source, so the tests that call it keep a
 * RunSeed alive and pick a seed with a known outcome.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "world/level/LevelForSeedV1.h"
#include "world/level/LevelTemplate.h"
#include "world/RunSeed.h"
#include "world/SeededRandom.h"
#include "LevelFixture.h"

using world::LevelForSeedV1;
using world::LevelTemplate;

namespace {

class LevelTemplateTest : public leveltest::LevelTest {};

TEST_F(LevelTemplateTest, ReadsEveryFieldAndKeepsTheDefaultsOfTheOthers) {
  auto full = LevelTemplate::Load("Forest/Levels/forest_Full");
  ASSERT_TRUE(full);
  EXPECT_EQ(full->Name(), "forest_Full");
  EXPECT_EQ(full->Environment(), "Forest");
  EXPECT_FALSE(full->IsStartingLevel());
  EXPECT_TRUE(full->IsMiddleLevel());
  EXPECT_FALSE(full->IsEndingLevel());
  EXPECT_EQ(full->PreviousEnvironment(), "");
  // The blanks around the names are still there: Rows hands back the text as written, and trimming
  // is left to the split into tokens.
  EXPECT_EQ(full->Rows(), "o,forest_Tree, o,spawn_forest_Goblin \nloot_base_Coin,o,o,o");
  EXPECT_EQ(full->CharactersMax(), (std::vector<float>{0, 10, 20, 30}));
  EXPECT_EQ(full->SpecificGround(), "Forest/Grounds/forest_Moss");
  EXPECT_EQ(full->SpecificMusic(), "Env_Forest_Night");
  EXPECT_FALSE(full->CloudsEnabled());
  // Compares pointers, not contents. The path is matched without regard to case, and a second load
  // returns the object already held.
  EXPECT_EQ(LevelTemplate::Load("forest/levels/FOREST_FULL"), full) << "one object per path";

  // Rows written as an array of lines read as one text.
  EXPECT_EQ(LevelTemplate::Load("Forest/Levels/forest_Middle")->Rows(), "o,forest_Tree,o\no,o,o");
}

TEST_F(LevelTemplateTest, AFolderYieldsItsLevelsByFileNameAndSkipsOtherTemplates) {
  engine::LogCapture log;
  auto village = LevelTemplate::LoadFolder("Village/Levels");
  ASSERT_EQ(village.size(), 2u);
  EXPECT_EQ(village[0]->Name(), "village_Gate");
  EXPECT_EQ(village[1]->Name(), "village_Square");
  // The folder also holds a template that is not a level. It is logged and left out, while its
  // neighbour still loads.
  auto odd = LevelTemplate::LoadFolder("Odd/Levels");
  ASSERT_EQ(odd.size(), 1u);
  EXPECT_EQ(odd[0]->Name(), "odd_Gate");
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "odd_NotALevel is not a level template"));

  // A missing file gives a null pointer and an error in the log, so callers have to test the
  // result.
  EXPECT_FALSE(LevelTemplate::Load("Forest/Levels/forest_Missing"));
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "forest_Missing"));
}

struct RowsCase {
  const char* rows;
  bool reverse;
  std::vector<std::string> tokens;
};

class RowsTokens : public ::testing::TestWithParam<RowsCase> {};

TEST_P(RowsTokens, SplitsTrimsAndMirrorsLineByLine) {
  EXPECT_EQ(LevelForSeedV1::Tokens(GetParam().rows, GetParam().reverse), GetParam().tokens);
}

// Whether a piece is empty is decided before trimming. The piece " o" is not exactly "o", so it is
// trimmed and stays as the name "o", while a bare "o" becomes an empty token.
INSTANTIATE_TEST_SUITE_P(
    Cases, RowsTokens,
    ::testing::Values(
        RowsCase{"o,forest_PineTree,o, spawn_forest_Goblin ", false,
                 {"", "forest_PineTree", "", "spawn_forest_Goblin"}},
        RowsCase{"o,forest_PineTree,o, spawn_forest_Goblin ", true,
                 {"spawn_forest_Goblin", "", "forest_PineTree", ""}},
        // Mirroring keeps the lines in place.
        RowsCase{"a,b\nc,d", true, {"b", "a", "d", "c"}},
        // Only an exact "o" is empty: with blanks or a carriage return it names an element.
        RowsCase{" o,o\r", false, {"o", "o"}},
        // An empty line is one empty token; empty pieces are kept.
        RowsCase{"a\n\nb,,c", false, {"a", "", "b", "", "c"}},
        RowsCase{"", false, {""}}));

TEST(LevelTokens, GenerateGridDrawsTheMirrorOnlyWhenAllowed) {
  auto level = std::make_shared<LevelTemplate>();
  level->rows.text = "a,b,c";
  // Searching for the seed, not writing one down, keeps the test valid for whatever sequence the
  // generator gives. With that seed the mirror is certain as soon as it is allowed.
  int mirrorSeed = 0;  // the first seed whose first Next(0, 2) is 1
  while (world::SeededRandom(mirrorSeed).Next(0, 2) != 1) ++mirrorSeed;
  for (bool allowed : {false, true}) {
    // No Reinit follows, so the level source starts from the bare seed, the same as `expected`
    // below.
    world::RunSeed seed(1, "", "", "", 0, mirrorSeed);
    LevelForSeedV1 stage(level);
    stage.GenerateGrid(allowed);
    EXPECT_EQ(stage.IsReversed(), allowed);
    EXPECT_EQ(stage.LevelElements(), allowed ? (std::vector<std::string>{"c", "b", "a"})
                                             : (std::vector<std::string>{"a", "b", "c"}));
    world::SeededRandom expected(mirrorSeed);
    // Only the allowed case uses up a sample. Without permission the source must be untouched, not
    // drawn from and ignored.
    if (allowed) expected.Sample();
    EXPECT_EQ(seed.RandomLevelGeneration().Sample(), expected.Sample()) << "one draw when allowed";
  }
}

// A level kept for a stage whose environment has no templates draws its mirror again.
TEST(LevelTokens, AKeptLevelTakesItsMirrorFromEachDraw) {
  auto level = std::make_shared<LevelTemplate>();
  level->rows.text = "a,b";
  // Gives the first two mirror draws of a seed, one for each GenerateGrid call below.
  auto draws = [](int seed) {
    world::SeededRandom random(seed);
    int first = random.Next(0, 2);
    return std::pair{first, random.Next(0, 2)};
  };
  int seed = 0;  // the first seed that mirrors, then does not
  while (draws(seed) != std::pair{1, 0}) ++seed;
  world::RunSeed run(1, "", "", "", 0, seed);
  LevelForSeedV1 stage(level);
  stage.GenerateGrid(true);
  // If the first call did not mirror, the check after the second would prove nothing, so the test
  // stops here.
  ASSERT_TRUE(stage.IsReversed());
  stage.GenerateGrid(true);
  // The second draw is 0, so the tokens are built from the rows again. Left over from the first
  // call they would still read b, a.
  EXPECT_FALSE(stage.IsReversed());
  EXPECT_EQ(stage.LevelElements(), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
