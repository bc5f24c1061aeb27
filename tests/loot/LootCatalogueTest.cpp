/*
 * Registers small sets of loot templates and checks what the loot manager makes of them: lists by
 * type and by environment, ids drawn from those lists, and drops that fall back when a list has
 * nothing to give. Templates must be registered before InitLoots, which fills the lists. Draws
 * come from a seeded source, or from scripted numbers where a test has to steer them. The later
 * tests turn to the rarity mapping and to the rune points, which are static and so are put back
 * around each test.
 */
#include <optional>
#include <set>
#include <string>

#include "engine/base/Log.h"
#include "loot/RuneData.h"
#include "loot/LootComponents.h"
#include "support/ScriptedRandom.h"
#include "turn/GameController.h"
#include "world/RandomHelper.h"
#include "world/SeededRandom.h"

#include "LootFixture.h"

namespace {

using world::RarityLevel;

// A catalogue fixture: loots registered by id with their kind, rarity and environments.
class LootCatalogueTest : public loottest::LootTest {
 protected:
  // The arguments are pasted into the JSON unescaped, so a quote or backslash in one would break
  // it. The id also serves as sprite name, and kind becomes the type of the third component.
  void Loot(const std::string& id, const std::string& kind, const std::string& rarity, const std::string& envs) {
    Register(id, R"({"components": [{"type": "InGameEntity", "id": ")" + id + R"(", "environments": ")" + envs +
                     R"("}, {"type": "SpriteRenderer", "sprite": ")" + id + R"("}, {"type": ")" + kind +
                     R"(", "rarity": ")" + rarity + R"("}]})");
  }
  // An empty square gives "", so a missing loot shows up as a failed comparison and not as a null
  // dereference.
  std::string LyingId(int col, int row) const {
    auto* loot = At(col, row)->Loot();
    return loot ? loot->Id() : "";
  }
};

TEST_F(LootCatalogueTest, CataloguesKeepRegistryOrderAndTakeEnvironmentPiecesAsWritten) {
  Loot("base_Coin", "Coin", "COLLECTIBLE", "Base");
  Loot("forest_Axe", "Weapon", "RARE", "Forest, Base");
  Loot("base_Dagger", "Weapon", "RARE", "Forest");
  manager->InitLoots();

  // Type keys are the component types in lower case, in the order in which they first appear.
  EXPECT_EQ(manager->lootsByType.keys(), (std::vector<std::string>{"collectible", "weapon"}));
  EXPECT_EQ(*manager->lootsByType.find("weapon"), (std::vector<std::string>{"forest_Axe", "base_Dagger"}));
  // "Forest, Base" is cut at the comma and not trimmed, so it yields "Forest" and " Base" with its
  // leading space, a key apart from the coin's "Base".
  EXPECT_EQ(manager->lootsFromEnvironmentByRarity.keys(), (std::vector<std::string>{"Base", "Forest", " Base"}));
  // The environment comes from the template's text and not from the id's prefix: base_Dagger is
  // listed under Forest.
  EXPECT_EQ(manager->lootsFromEnvironmentByRarity.find("Forest")->at(RarityLevel::RARE),
            (std::vector<std::string>{"forest_Axe", "base_Dagger"}));
  EXPECT_EQ(manager->TemplateRarity("forest_Axe"), RarityLevel::RARE);
  EXPECT_EQ(manager->TemplateRarity("base_Nothing"), std::nullopt);

  // Made anew: a second build does not double the lists.
  manager->InitLoots();
  EXPECT_EQ(manager->lootsByType.find("weapon")->size(), 2u);
}

TEST_F(LootCatalogueTest, IdsAreDrawnFromTheRightListOrAreEmpty) {
  Loot("base_Coin", "Coin", "COLLECTIBLE", "Base");
  Loot("forest_Axe", "Weapon", "RARE", "Forest");
  manager->InitLoots();
  // The seed does not matter here: each list drawn from holds one id.
  world::SeededRandom random(3);

  EXPECT_EQ(manager->LootId(RarityLevel::COLLECTIBLE, "Forest", &random), "base_Coin") << "collectibles are Base's";
  EXPECT_EQ(manager->LootId(RarityLevel::RARE, "Forest", &random), "forest_Axe");
  // An empty id answers each kind of miss: no rarity, a rarity the environment lacks, and an
  // environment the catalogue does not know.
  EXPECT_EQ(manager->LootId(std::nullopt, "Forest", &random), "");
  EXPECT_EQ(manager->LootId(RarityLevel::FABLED, "Forest", &random), "");
  EXPECT_EQ(manager->LootId(RarityLevel::RARE, "Village", &random), "");
  EXPECT_EQ(manager->RandomLootIdByType("weapon", &random), "forest_Axe");
  EXPECT_EQ(manager->RandomLootIdByType("ring", &random), "");
}

TEST_F(LootCatalogueTest, ARandomIdGivesUpAfterFiveEnvironmentDraws) {
  Loot("base_Coin", "Coin", "COLLECTIBLE", "Base");
  Loot("forest_Axe", "Weapon", "RARE", "Forest");
  manager->InitLoots();
  {
    // With a null source the draws come from this script while it is in scope; the block ends it
    // before the next script begins.
    testsupport::ScriptedRandom draws;
    draws.ints = {0, 0, 0, 0, 0};  // "Base" five times: no rare there
    EXPECT_EQ(manager->RandomLootId(RarityLevel::RARE, nullptr), "");
  }
  testsupport::ScriptedRandom draws;
  // Environments are indexed in registry order, Base 0 and Forest 1. The sixth number is the index
  // in Forest's list of rares.
  draws.ints = {0, 0, 0, 0, 1, 0};  // the fifth try finds "Forest", then its only rare
  EXPECT_EQ(manager->RandomLootId(RarityLevel::RARE, nullptr), "forest_Axe");
}

TEST_F(LootCatalogueTest, ADropByRarityWithNothingToDrawFallsBackOnceToABaseCollectible) {
  Loot("base_Coin", "Coin", "COLLECTIBLE", "Base");
  Loot("forest_Axe", "Weapon", "RARE", "Forest");
  manager->InitLoots();

  // No fabled loot is registered, so the draw comes up empty and the fallback takes over. With a
  // single Base collectible its result is certain without scripting.
  manager->DropLoot(At(0, 0), RarityLevel::FABLED, "Forest", true, nullptr);
  EXPECT_EQ(LyingId(0, 0), "base_Coin");
  manager->DropLoot(At(1, 0), std::nullopt, "Forest", true, nullptr);
  EXPECT_EQ(LyingId(1, 0), "base_Coin") << "no rarity given";
  manager->DropLoot(At(1, 0), RarityLevel::RARE, "Forest", true, nullptr);
  EXPECT_EQ(LyingId(1, 0), "base_Coin") << "a square with a loot takes no other";
  manager->DropLoot(At(2, 0), RarityLevel::RARE, "Forest", false, nullptr);
  EXPECT_EQ(LyingId(2, 0), "forest_Axe");
}

// The fallback is a draw that can fail too: it is not repeated, and the square stays empty.
TEST_F(LootCatalogueTest, WithoutABaseCollectibleTheFallbackDropsNothing) {
  Loot("forest_Axe", "Weapon", "RARE", "Forest");
  manager->InitLoots();
  manager->DropLoot(At(0, 0), RarityLevel::FABLED, "Forest", true, nullptr);
  EXPECT_EQ(At(0, 0)->Loot(), nullptr);
}

// Stage generation drops from its seeded source: the same seed gives the same loots, the
// fallback included, and none of them is raised or bounced.
TEST_F(LootCatalogueTest, ASeededDropGivesTheSameLootsForTheSameSeedEvenWhenFallingBack) {
  Loot("base_Coin", "Coin", "COLLECTIBLE", "Base");
  Loot("base_Heart", "Heart", "COLLECTIBLE", "Base");
  Loot("base_Diamond", "Diamond", "COLLECTIBLE", "Base");
  Loot("forest_Axe", "Weapon", "RARE", "Forest");
  Loot("forest_Club", "Weapon", "RARE", "Forest");
  manager->InitLoots();
  // Makes eight drops from one fresh source, notes the ids, then clears the board so that the next
  // call starts from the same state.
  auto dropAll = [&](int seed) {
    world::SeededRandom random(seed);
    std::vector<std::string> ids;
    for (int col = 0; col < 4; ++col) {
      world::GameContext::instance().DropLootByRarity(At(col, 0), RarityLevel::RARE, "Forest", false, &random);
      // Row 1 asks for a rarity nobody has, so each of these drops goes through the fallback and
      // must draw among the three collectibles from the same seeded source.
      world::GameContext::instance().DropLootByRarity(At(col, 1), RarityLevel::FABLED, "Forest", false, &random);
      ids.push_back(LyingId(col, 0) + "," + LyingId(col, 1));
    }
    EXPECT_EQ(engine::tweens().isTweening(*At(0, 1)->Loot()->object()), false);
    for (int col = 0; col < 4; ++col) {
      At(col, 0)->Loot()->Destroy();
      At(col, 1)->Loot()->Destroy();
    }
    // Destruction is carried out at the end of the frame; the second run needs the squares free
    // again.
    EndFrame();
    return ids;
  };
  const auto first = dropAll(99);
  EXPECT_EQ(dropAll(99), first);
  // Equal runs alone would also come from a source that always picks the same entry, so at least
  // two different pairs are required.
  std::set<std::string> distinct(first.begin(), first.end());
  EXPECT_GT(distinct.size(), 1u) << "the draws come from the seed";
}

TEST(LootRarity, RaritiesMapFromTheirIndex) {
  struct Case {
    int index;
    RarityLevel rarity;
  };
  for (const auto& c : {Case{0, RarityLevel::BANAL}, Case{1, RarityLevel::BANAL}, Case{2, RarityLevel::RARE},
                        Case{3, RarityLevel::EXTRAORDINARY}, Case{4, RarityLevel::FABLED}})
    EXPECT_EQ(world::RandomHelper::TrueRarityFromResult(c.index), c.rarity) << c.index;
}

// A game context whose boss count a test can change between two calls.
struct Bosses : world::GameContext {
  int numBoss = 0;
  int stage = 9;
  int NumBoss() override { return numBoss; }
  int StageNumber() override { return stage; }
};

TEST(LootRarity, TheFabledWaitsForTheFirstBossBeaten) {
  Bosses game;
  // Makes this game the current context for the test, which is how RarityFromResult learns the
  // boss count without being given it.
  world::ScopedGameContext scoped(game);
  const std::vector<float> all{1, 1, 1, 1, 1, 1};
  EXPECT_EQ(world::RandomHelper::RarityFromResult(5, all), RarityLevel::EXTRAORDINARY);
  game.numBoss = 1;
  EXPECT_EQ(world::RandomHelper::RarityFromResult(5, all), RarityLevel::FABLED);
  // A result whose weight is zero gives no rarity. Here 4 is at zero as well as 5; in the next
  // check only 1 is, and no neighbour takes its place.
  EXPECT_EQ(world::RandomHelper::RarityFromResult(5, {1, 1, 1, 1, 0, 0}), std::nullopt);
  EXPECT_EQ(world::RandomHelper::RarityFromResult(1, {1, 0, 1, 1, 1, 1}), std::nullopt);
}

// The points are static and outlive a test, so they are reset both before and after each one.
class RuneDataTest : public ::testing::Test {
 protected:
  RuneDataTest() { Reset(); }
  ~RuneDataTest() override { Reset(); }
  static void Reset() {
    loot::RuneData::runicPoints = 0;
    loot::RuneData::runicPointsNeeded = 8;
  }
};

TEST_F(RuneDataTest, TheHerosKillsCountTowardsTheNextRune) {
  loot::registerLootComponents();
  // ASSERT ends the test if the hook is unset, before the calls below use it.
  ASSERT_TRUE(turn::GameController::addRunicPoints);
  turn::GameController::addRunicPoints(1);
  turn::GameController::addRunicPoints(1);
  EXPECT_EQ(loot::RuneData::runicPoints, 2);
}

TEST_F(RuneDataTest, NoPointsNeverGiveARune) {
  testsupport::ScriptedRandom draws;
  // The draw must be strictly under the points, and 0 is not under 0.
  draws.ints = {0};
  EXPECT_FALSE(loot::RuneData::SpawnRune());
}

TEST_F(RuneDataTest, ARuneRaisesTheNeedAndRestartsThePoints) {
  loot::RuneData::AddRunicPoints(3);
  {
    testsupport::ScriptedRandom draws;
    // With 3 points, 2 passes and 3 does not. Both draws must pass, and a failed try costs no
    // points.
    draws.ints = {2, 3};  // under the points, but the second draw fails
    EXPECT_FALSE(loot::RuneData::SpawnRune());
  }
  EXPECT_EQ(loot::RuneData::runicPoints, 3);
  testsupport::ScriptedRandom draws;
  // Both 2s are under the 3 points; the third draw is added to the need: 8 + 11 = 19. The bound of
  // 12 is exclusive, so 11 is the highest possible rise.
  draws.ints = {2, 2, 11};
  EXPECT_TRUE(loot::RuneData::SpawnRune());
  EXPECT_EQ(draws.lastIntBound, 12) << "10 or 11 more";
  EXPECT_EQ(loot::RuneData::runicPoints, 0);
  EXPECT_EQ(loot::RuneData::runicPointsNeeded, 19);
}

}  // namespace
