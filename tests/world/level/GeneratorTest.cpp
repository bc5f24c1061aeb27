/*
 * Checks which squares each kind of generator accepts, how many draws an attempt costs, and how
 * rarities and generators are read from templates. GeneratorTest starts a run and makes a small
 * board, and Try offers a generator a single square, so the outcome depends on its rule and not on
 * luck. The rarity, record and cache tests need no board and stand outside the fixture.
 */
#include <gtest/gtest.h>

#include "world/level/Generator.h"
#include "world/level/GeneratorCache.h"
#include "world/level/RarityGate.h"
#include "world/level/generators/ChestGenerator.h"
#include "world/level/generators/DirectionalSignGenerator.h"
#include "world/level/generators/FreeSquareGenerator.h"
#include "world/level/generators/HouseGenerator.h"
#include "world/level/generators/SpecificGroundGenerator.h"
#include "world/level/generators/UnavailableGenerator.h"
#include "StageFixture.h"

using world::Square;

namespace {

class GeneratorTest : public leveltest::StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    // The draw checks below rebuild this stage's seed as 11 + 5.
    StartRun(11, 5);
    MakeBoard(3, 4);
  }
  Square* At(int col, int row) { return grid->Square(col, row); }
  void Block(int col, int row) { grid->PlaceElement(At(col, row), "forest_Tree"); }
  // Tries the generator on one square: the draws always land on it.
  bool Try(world::Generator& generator, Square* square) {
    // PlaceEntity may take squares out of the list it is given, so each attempt gets a new one.
    std::vector<Square*> only{square};
    generator.SetElementId("forest_Fern");
    return generator.PlaceEntity(only, L());
  }
};

TEST_F(GeneratorTest, EachKindAcceptsOnlyTheSquaresItsRuleAllows) {
  // 3 x 4 board, hero at (0, 3); trees set per case.
  struct Case {
    const char* name;
    // A factory and not an instance: a unique_ptr could not be copied out of the initializer list,
    // and each case needs a new generator.
    std::function<std::unique_ptr<world::Generator>()> make;
    std::vector<std::pair<int, int>> trees;
    std::pair<int, int> square;
    bool placed;
  };
  auto free = [] { return std::make_unique<world::FreeSquareGenerator>(); };
  auto chest = [] { return std::make_unique<world::ChestGenerator>(); };
  auto sign = [] { return std::make_unique<world::DirectionalSignGenerator>(); };
  auto house = [] { return std::make_unique<world::HouseGenerator>(); };
  // Row 0 is the top, so above (1, 1) lies (1, 0) and below it (1, 2). A chest wants a single way
  // out: with trees at (0, 1), (2, 1) and (1, 0), only (1, 2) stays open, and without the last
  // tree there are two.
  const std::vector<Case> cases{
      {"free: empty", free, {}, {1, 1}, true},
      {"free: taken", free, {{1, 1}}, {1, 1}, false},
      {"chest: a nook", chest, {{0, 1}, {2, 1}, {1, 0}}, {1, 1}, true},
      {"chest: two ways out", chest, {{0, 1}, {2, 1}}, {1, 1}, false},
      {"chest: never row 0", chest, {{0, 0}, {2, 0}, {1, 1}}, {1, 0}, false},
      {"chest: not next to the hero", chest, {{0, 1}, {2, 2}, {1, 3}}, {1, 2}, false},
      {"sign: open above, tree left", sign, {{0, 1}}, {1, 1}, true},
      {"sign: left edge, open above", sign, {}, {0, 1}, true},
      {"sign: nothing to the left", sign, {}, {1, 1}, false},
      {"sign: blocked above", sign, {{0, 1}, {1, 0}}, {1, 1}, false},
      {"house: open below", house, {}, {1, 1}, true},
      {"house: blocked below", house, {{1, 2}}, {1, 1}, false},
      {"house: bottom row", house, {}, {1, 3}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one board, so the elements of the previous case are removed, and
    // destroyPending completes that before new trees are placed.
    for (Square* s : grid->Squares())
      if (s->Element()) s->Element()->Destroy();
    runtime.destroyPending();
    for (auto [col, row] : c.trees) Block(col, row);
    auto generator = c.make();
    EXPECT_EQ(Try(*generator, At(c.square.first, c.square.second)), c.placed);
    const auto* element = At(c.square.first, c.square.second)->Element();
    // The id is compared as well, because on a taken square the tree is an element too.
    EXPECT_EQ(element && element->Id() == "forest_Fern", c.placed);
  }
}

TEST_F(GeneratorTest, AHouseIsNeverBuiltRightUnderAnotherHouse) {
  world::HouseGenerator house;
  house.SetElementId("forest_Fern");
  std::vector<Square*> above{At(1, 0)};
  // The element placed by a house generator carries one, like the template it came from.
  grid->PlaceElement(At(1, 0), "forest_Fern");
  At(1, 0)->Element()->object()->addComponent<world::HouseGenerator>();
  // The open square below would otherwise be enough, as in the "house: open below" case, so the
  // house above is what causes the refusal.
  EXPECT_FALSE(Try(house, At(1, 1)));
}

TEST_F(GeneratorTest, AGeneratorGivesUpAfterFiveDrawsAndAnUnavailableOneAtOnce) {
  Block(1, 1);
  world::FreeSquareGenerator generator;
  // Rewinds the source, so DrewExactly counts only the draws of the attempt that follows.
  seed->Reinit(5);
  EXPECT_FALSE(Try(generator, At(1, 1)));
  // The only square is taken, so each of the five draws lands on it and fails.
  EXPECT_TRUE(leveltest::DrewExactly(L(), 11 + 5, 5));

  seed->Reinit(5);
  world::UnavailableGenerator unavailable;
  EXPECT_TRUE(Try(unavailable, At(2, 2)));
  EXPECT_FALSE(At(2, 2)->Element()) << "taken as placed, places nothing";
  EXPECT_TRUE(leveltest::DrewExactly(L(), 11 + 5, 0));

  // An empty list still takes its draws.
  seed->Reinit(5);
  std::vector<Square*> none;
  // The number of draws does not depend on the list being filled, so whatever draws next from the
  // source finds it at the same point.
  EXPECT_FALSE(generator.PlaceEntity(none, L()));
  EXPECT_TRUE(leveltest::DrewExactly(L(), 11 + 5, 5));
}

TEST_F(GeneratorTest, TheChestTakesTheHerosNeighboursOutOfTheListForGood) {
  world::ChestGenerator chest;
  chest.SetElementId("forest_Fern");
  std::vector<Square*> squares = grid->NewSquares();
  // The result is ignored, since the neighbours must leave the caller's list whether or not a
  // chest is placed.
  chest.PlaceEntity(squares, L());
  for (Square* s : context.hero->CurrentSquare()->AdjacentAndDiagonalSquares())
    EXPECT_EQ(std::count(squares.begin(), squares.end(), s), 0);
}

TEST_F(GeneratorTest, TheGroundGeneratorWantsOneOfItsGroundSprites) {
  auto ground = engine::Template::parse(
      R"({"name": "Moss", "components": [{"type": "SpriteRenderer", "sprite": "forest_Moss"}]})", "moss");
  struct GroundContext : leveltest::StageContext {
    std::shared_ptr<const engine::Template> ground;
    std::shared_ptr<const engine::Template> SpecificGround() override { return ground; }
  };
  GroundContext withGround;
  withGround.ground = ground;
  // This context replaces the fixture's, so it must bring the same hero along.
  withGround.hero = context.hero;
  // Declared after withGround and therefore destroyed before it, so the scope ends while the
  // context it refers to still exists.
  world::ScopedGameContext scoped(withGround);
  At(1, 1)->CreateGround(world::Square::GroundTemplate("Forest"));
  world::SpecificGroundGenerator generator;
  // The sprites are alternatives: Sand alone does not match the Moss ground, while Sand and Moss
  // together do.
  generator.groundSprites = {"forest_Sand"};
  EXPECT_FALSE(Try(generator, At(1, 1)));
  generator.groundSprites = {"forest_Sand", "forest_Moss"};
  EXPECT_TRUE(Try(generator, At(1, 1)));
  EXPECT_FALSE(Try(generator, At(2, 1))) << "a square without that ground";
}

TEST(RarityGate, RarerElementsNeedStrongerAlterations) {
  using world::RarityLevel;
  struct Case {
    RarityLevel rarity;
    int weakest;  // the weakest strength that lets it through; 4 for never
  };
  // A rarity that passes at one strength passes at the higher ones too: EXTRAORDINARY fails at 0
  // and 1 and passes at 2 and 3. The 4 lies beyond the loop's last strength, so UNAVAILABLE fails
  // at each one tried.
  for (auto c : {Case{RarityLevel::COLLECTIBLE, 0}, Case{RarityLevel::BANAL, 0}, Case{RarityLevel::RUNIC, 0},
                 Case{RarityLevel::RARE, 1}, Case{RarityLevel::EXTRAORDINARY, 2}, Case{RarityLevel::FABLED, 3},
                 Case{RarityLevel::UNAVAILABLE, 4}})
    for (int strength = 0; strength <= 3; ++strength)
      EXPECT_EQ(world::PassesRarityGate(c.rarity, strength), strength >= c.weakest)
          << static_cast<int>(c.rarity) << " at " << strength;
}

TEST(GeneratorRecord, ATemplatesGeneratorReadsItsRaritiesAndPlacesTheTemplatesElement) {
  // There is no fixture here, so the component types are registered before the JSON names them.
  world::registerWorldComponents();
  auto prefab = engine::Template::parse(R"({"name": "forest_Oak", "components": [
      {"type": "InGameEntity", "id": "forest_Oak"},
      {"type": "FreeSquareGenerator", "elementRarity": "RARE",
       "specificRarities": [{"environment": "Forest", "elementRarity": "BANAL"},
                            {"environment": "Forest", "elementRarity": "FABLED"}]}]})",
                                        "oak");
  auto generator = world::Generator::FromTemplate(*prefab);
  ASSERT_TRUE(generator);
  EXPECT_EQ(generator->ElementId(), "forest_Oak");
  EXPECT_EQ(generator->ElementRarity("Forest"), world::RarityLevel::BANAL) << "the first entry wins";
  // Mine has no entry of its own and falls back to the general elementRarity.
  EXPECT_EQ(generator->ElementRarity("Mine"), world::RarityLevel::RARE);
  EXPECT_FALSE(world::Generator::FromTemplate(
      *engine::Template::parse(R"({"name": "x", "components": [{"type": "InGameEntity"}]})", "x")));
}

TEST(GeneratorRecord, TheCacheMakesEachTemplatesGeneratorOnceAndKeepsItsTemplate) {
  world::registerWorldComponents();
  world::GeneratorCache cache;
  auto oak = engine::Template::parse(R"({"name": "forest_Oak", "components": [
      {"type": "InGameEntity", "id": "forest_Oak"}, {"type": "FreeSquareGenerator"}]})",
                                     "oak");
  world::Generator* first = cache.Of(oak);
  ASSERT_TRUE(first);
  EXPECT_EQ(cache.Of(oak), first) << "made once";
  oak.reset();  // a stage later the registry may have let it go; the address stays taken
  auto other = engine::Template::parse(R"({"name": "x", "components": [{"type": "InGameEntity"}]})", "x");
  EXPECT_FALSE(cache.Of(other)) << "a template without a generator";
  EXPECT_FALSE(cache.Of(nullptr));
  // Read after oak was released and other lookups were made, so the plain pointer relies on the
  // cache keeping the generator alive.
  EXPECT_EQ(first->ElementId(), "forest_Oak");
}

}  // namespace
