/*
 * Puts a dropper on a holder, triggers it and checks which loots end up on the board or which
 * squares are aimed at. Single droppers answer DropLootAction by adding a weighted proposal, which
 * a helper then executes; creators and multi droppers act on the events named in listenEvents, and
 * the spawner acts on Spawn. Draws are scripted where one number decides the outcome. Chest
 * counts, rune points and the shared random source are static, so the tests set them before they
 * rely on them.
 */
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/time/Random.h"
#include "loot/RuneData.h"
#include "loot/droppers/AwardChest.h"
#include "loot/droppers/DecreaseGreenChestRemaining.h"
#include "loot/droppers/GreenChestLootDropper.h"
#include "loot/droppers/RandomLootDropper.h"
#include "loot/droppers/RandomMultiLootDropper.h"
#include "loot/droppers/SpecialLootSpawner.h"
#include "loot/droppers/SpecificLootCreator.h"
#include "loot/droppers/SpecificLootDropper.h"
#include "loot/droppers/SpecificMultiLootDropper.h"
#include "services/save/DefeatedBossSaveHelper.h"
#include "services/save/SaveHelper.h"
#include "support/ScriptedRandom.h"
#include "support/TempDataFolder.h"
#include "turn/ai/WeightedActionList.h"
#include "world/RunSeed.h"

#include "LootFixture.h"

namespace {

using world::RarityLevel;

class LootDroppersTest : public loottest::LootTest {
 protected:
  // The catalogue is kept so small that many draws have one possible result: Base's only banal
  // loot is the ring, the only weapon is the sword, and it belongs to Forest. An unscripted test
  // can therefore still expect an exact id.
  LootDroppersTest() {
    Loot("base_Coin", "Coin", "COLLECTIBLE", "Base");
    Loot("base_Ring", "Ring", "BANAL", "Base");
    Loot("base_Sword", "Weapon", "BANAL", "Forest");
    Loot("base_Rune", "Rune", "RUNIC", "Base");
    manager->InitLoots();
    loot::RuneData::runicPoints = 0;
    loot::RuneData::runicPointsNeeded = 8;
    // A fixed seed makes the draws that no script covers repeat from run to run.
    engine::Random::seedShared(2026);
  }
  // Adds a template to the registry only; InitLoots has to run afterwards before the loot can be
  // drawn.
  void Loot(const std::string& id, const std::string& kind, const std::string& rarity, const std::string& envs) {
    Register(id, R"({"components": [{"type": "InGameEntity", "id": ")" + id + R"(", "environments": ")" + envs +
                     R"("}, {"type": "SpriteRenderer", "sprite": ")" + id + R"("}, {"type": ")" + kind +
                     R"(", "rarity": ")" + rarity + R"("}]})");
  }
  // A 1 x 1 holder on the board carrying the dropper.
  template <class Dropper>
  Dropper* At(int col, int row) {
    // This template would hide the fixture's square lookup of the same name without the using
    // declaration below. At<Dropper>(1, 1) makes a holder with a dropper, while At(1, 1) gives the
    // square.
    auto* holder = CharacterAt("chest", col, row);
    return holder->object()->addComponent<Dropper>();
  }
  using LootTest::At;

  // Asks for the holder's drop proposal and carries it out; its answer.
  bool ProposeAndDrop(world::GameComponent* dropper, int* weight = nullptr) {
    // The list is shared with the event: the dropper adds its action to it, and the helper reads
    // it back once OnEvent returns.
    auto proposals = std::make_shared<turn::WeightedActionList>();
    world::EventArgs args(proposals);
    EXPECT_FALSE(dropper->OnEvent("DropLootAction", &args)) << "a proposal is no answer";
    EXPECT_EQ(proposals->Count(), 1);
    // EXPECT does not stop the function, so this keeps actions[0] from being read on an empty
    // list.
    if (proposals->Count() != 1) return false;
    if (weight) *weight = proposals->actions[0].priority;
    return proposals->actions[0].execute();
  }
  // Ids come row by row, so their order tells where loots lie and not when they were dropped.
  std::vector<std::string> Lying() const {
    std::vector<std::string> ids;
    for (int row = 0; row < grid->Rows(); ++row)
      for (int col = 0; col < grid->Cols(); ++col)
        if (auto* loot = grid->Square(col, row)->Loot()) ids.push_back(loot->Id());
    return ids;
  }
  // Destroys the loots, then ends the frame so that the squares can take new ones.
  void ClearLoots() {
    for (int row = 0; row < grid->Rows(); ++row)
      for (int col = 0; col < grid->Cols(); ++col)
        if (auto* loot = grid->Square(col, row)->Loot()) loot->Destroy();
    EndFrame();
  }
};

TEST_F(LootDroppersTest, ARandomDropperDrawingNothingDropsNothingAndStillAnswers) {
  auto* dropper = At<loot::RandomLootDropper>(1, 1);
  testsupport::ScriptedRandom draws;
  draws.floats = {10.0f};  // below "nothing" (36 of 100)
  int weight = 0;
  EXPECT_TRUE(ProposeAndDrop(dropper, &weight));
  EXPECT_EQ(weight, 100);
  EXPECT_TRUE(Lying().empty());
}

TEST_F(LootDroppersTest, ARandomDropperDropsOnItsSquareByRarityOrARuneWhenOneIsDue) {
  auto* dropper = At<loot::RandomLootDropper>(1, 1);
  // With the other weights at zero, only level1 can be drawn, the banal rarity. The sword is banal
  // too but listed under Forest, so the ring is what falls.
  dropper->nothing = 0;
  dropper->collectible = 0;
  dropper->level2 = dropper->level3 = dropper->level4 = 0;
  EXPECT_TRUE(ProposeAndDrop(dropper));
  EXPECT_EQ(Lying(), (std::vector<std::string>{"base_Ring"}));
  ClearLoots();

  loot::RuneData::runicPoints = 1000;  // every point draw passes
  // Even with enough points a drop does not have to be a rune, so up to twenty are tried. Another
  // loot must be cleared at once: it would occupy the square and end the loop early.
  for (int drop = 0; drop < 20 && Lying().empty(); ++drop) {
    ProposeAndDrop(dropper);
    if (!Lying().empty() && Lying().front() != "base_Rune") ClearLoots();
  }
  EXPECT_EQ(Lying(), (std::vector<std::string>{"base_Rune"}));
  EXPECT_EQ(loot::RuneData::runicPoints, 0);
}

TEST_F(LootDroppersTest, TheRunsFirstGreenChestGivesAWeaponAndTheNextOnesDoNot) {
  auto* dropper = At<loot::GreenChestLootDropper>(1, 1);
  // Two remaining marks the run's first chest, one a later chest. The dropper does not count
  // chests itself, so the test sets the number by hand.
  world::GameData::greenChestRemaining = 2;
  int weight = 0;
  EXPECT_TRUE(ProposeAndDrop(dropper, &weight));
  // Ten times the weight of the random dropper's proposal.
  EXPECT_EQ(weight, 1000);
  // The weapon is chosen by kind: the sword is found although it belongs to Forest.
  EXPECT_EQ(Lying(), (std::vector<std::string>{"base_Sword"}));
  ClearLoots();

  world::GameData::greenChestRemaining = 1;
  // Repeated because one chest without a weapon could be luck.
  for (int chest = 0; chest < 10; ++chest) {
    ProposeAndDrop(dropper);
    EXPECT_EQ(Lying(), (std::vector<std::string>{"base_Ring"})) << "banal loots of Base";
    ClearLoots();
  }
}

// No weapon to give: the first chest gives an ordinary loot, with one logged error, and never
// drops a loot without an id.
TEST_F(LootDroppersTest, AFirstGreenChestWithoutWeaponsGivesAnOrdinaryLoot) {
  // Empties the registry the constructor filled. The lists must then be built again, or they would
  // still offer the sword.
  manager->prefabsById = {};
  Loot("base_Ring", "Ring", "BANAL", "Base");
  manager->InitLoots();
  auto* dropper = At<loot::GreenChestLootDropper>(1, 1);
  world::GameData::greenChestRemaining = 2;
  // Starts capturing after the setup, so only messages from the drop itself are counted.
  engine::LogCapture log;
  EXPECT_TRUE(ProposeAndDrop(dropper));
  EXPECT_EQ(Lying(), (std::vector<std::string>{"base_Ring"}));
  EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
}

TEST_F(LootDroppersTest, AnOpenedGreenChestIsCounted) {
  auto* counter = At<loot::DecreaseGreenChestRemaining>(1, 1);
  world::GameData::greenChestRemaining = 2;
  // Interacting leaves the count alone; the chest counts as opened when it is destroyed.
  EXPECT_FALSE(counter->OnEvent("Interact", nullptr));
  EXPECT_TRUE(counter->OnEvent("Destroy", nullptr));
  EXPECT_EQ(world::GameData::greenChestRemaining, 1);
}

TEST_F(LootDroppersTest, ASpecificDropperDropsOneOfItsLootsSomeOfTheTime) {
  auto* dropper = At<loot::SpecificLootDropper>(1, 1);
  dropper->lootIds = {"base_Coin"};
  dropper->lootFrequency = 40;
  {
    testsupport::ScriptedRandom draws;
    // The draw must be below the frequency: 0 to 39 drop a loot, 40 does not. The action still
    // answers true.
    draws.ints = {40};
    EXPECT_TRUE(ProposeAndDrop(dropper));
    EXPECT_TRUE(Lying().empty());
  }
  dropper->lootFrequency = 100;
  EXPECT_TRUE(ProposeAndDrop(dropper));
  EXPECT_EQ(Lying(), (std::vector<std::string>{"base_Coin"}));
  ClearLoots();
  // The type wins over the ids: lootIds still names the coin, yet a weapon falls.
  dropper->lootType = "Weapon";
  EXPECT_TRUE(ProposeAndDrop(dropper));
  EXPECT_EQ(Lying(), (std::vector<std::string>{"base_Sword"})) << "any loot of the kind";
}

TEST_F(LootDroppersTest, ACreatorGivesOnItsSquareUpToItsDrawnNumber) {
  auto* holder = CharacterAt("merchant", 1, 1);
  loot::SpecificLootCreator* creator = nullptr;
  {
    testsupport::ScriptedRandom draws;
    // The limit is drawn while the component is being added, so the script must be in place before
    // that.
    draws.ints = {2};  // two loots at most
    creator = holder->object()->addComponent<loot::SpecificLootCreator>();
  }
  creator->listenEvents = {"Talk"};
  creator->lootIds = {"base_Coin"};
  creator->lootFrequency = 100;
  EXPECT_FALSE(creator->OnEvent("Walk", nullptr));
  EXPECT_TRUE(creator->OnEvent("Talk", nullptr));
  EXPECT_EQ(At(1, 1)->Loot()->Id(), "base_Coin");
  // A refused gift uses up nothing: one of the two is still to be given once the square is free.
  EXPECT_FALSE(creator->OnEvent("Talk", nullptr)) << "its square holds the loot";
  ClearLoots();
  EXPECT_TRUE(creator->OnEvent("Talk", nullptr));
  ClearLoots();
  EXPECT_FALSE(creator->OnEvent("Talk", nullptr)) << "two given";
  // Four talks, two loots: the talk over an occupied square and the one past the limit do not
  // count.
  EXPECT_EQ(creator->lootsCreated, 2);
}

TEST_F(LootDroppersTest, ASpecialSpawnerDrawsFromTheLevelSourceAndGoesAway) {
  world::RunSeed seed(1, "base_SimpleAdventurer", "Base", "", 5, 6);
  auto* spawner = At<loot::SpecialLootSpawner>(2, 2);
  spawner->lootIds = {"base_Coin", "base_Ring"};
  // The seed given here is replaced by the next assignment, which takes the level's source. The
  // test then repeats the spawner's two draws in the same order: first the chance, then the index.
  world::SeededRandom expected(0);
  expected = seed.RandomLevelGeneration();
  const int chance = expected.Next(0, 100);
  const std::string id = spawner->lootIds[static_cast<std::size_t>(expected.Next(0, 2))];

  // The smallest probability that still spawns: a draw of 37, say, needs 38, since the draw must
  // be below it.
  spawner->probability = chance + 1;
  // The handle turns false once the object is destroyed, so the spawner can be checked after it is
  // gone.
  engine::Handle<engine::Object> held(spawner->object());
  // The answer is false even though a loot was spawned.
  EXPECT_FALSE(spawner->OnEvent("Spawn", nullptr));
  EXPECT_EQ(At(2, 2)->Loot() ? At(2, 2)->Loot()->Id() : "", id);
  EXPECT_FALSE(engine::tweens().isTweening(*At(2, 2)->Loot()->object())) << "not bounced";
  EndFrame();
  EXPECT_FALSE(held) << "the spawner is gone";
}

TEST_F(LootDroppersTest, ASpecialSpawnerBelowItsChanceSpawnsNothingAndStays) {
  world::RunSeed seed(1, "base_SimpleAdventurer", "Base", "", 5, 6);
  auto* spawner = At<loot::SpecialLootSpawner>(2, 2);
  spawner->lootIds = {"base_Coin"};
  // No draw is below 0, so the spawn must fail whatever the level's source gives.
  spawner->probability = 0;
  engine::Handle<engine::Object> held(spawner->object());
  spawner->OnEvent("Spawn", nullptr);
  EndFrame();
  EXPECT_EQ(At(2, 2)->Loot(), nullptr);
  EXPECT_TRUE(held);
}

class AwardChestTest : public LootDroppersTest {
 protected:
  // Constructed before the constructor body runs, so the hero set there already uses the temporary
  // folder.
  testsupport::TempDataFolder data;
  AwardChestTest() {
    services::SaveHelper::SetCurrentHeroId("base_SimpleAdventurer");
    world::GameData::lastBossId = "forest_BossTroll";
  }
  // The chest sets the numbers of the dropper beside it as it is added, so the dropper goes on
  // first. Equal minimum and maximum mean that the count is settled, and GameData keeps the same
  // number.
  int Open() {
    auto* holder = Character("award");
    auto* dropper = holder->object()->addComponent<loot::SpecificMultiLootDropper>();
    holder->object()->addComponent<loot::AwardChest>();
    EXPECT_EQ(dropper->numLootsMin, dropper->numLootsMax);
    EXPECT_EQ(world::GameData::diamondsInAwardChest, dropper->numLootsMin);
    return dropper->numLootsMin;
  }
};

TEST_F(AwardChestTest, AFirstVictoryOverTheBossGivesTwentyFiveLootsThenTenToFourteen) {
  // The first opening also records the boss as beaten by this hero, which is what turns the later
  // openings into ordinary ones.
  EXPECT_EQ(Open(), 25);
  EXPECT_EQ(services::DefeatedBossSaveHelper("base_SimpleAdventurer").DefeatedBoss(),
            (std::vector<std::string>{"forest_BossTroll"}));
  // The later number is random within its range, so one opening would prove little.
  for (int chest = 0; chest < 20; ++chest) {
    const int loots = Open();
    EXPECT_GE(loots, 10);
    EXPECT_LE(loots, 14);
  }
}

TEST_F(LootDroppersTest, MultiDroppersAimAtFreeNeighboursFirstThenTheBoardAndNeverTwiceAtOneSquare) {
  auto* dropper = At<loot::SpecificMultiLootDropper>(0, 0);
  dropper->listenEvents = {"Destroy"};
  dropper->lootIds = {"base_Coin"};
  dropper->SetLootsNumber(2, 2);
  EXPECT_TRUE(dropper->OnEvent("Destroy", nullptr));
  ASSERT_EQ(dropper->lootTargets.size(), 2u);
  // The corner has two side neighbours, (1, 0) and (0, 1), both with an index sum of 1. Two loots
  // must take exactly these, and the squares stay reserved because no time passes for the flights
  // to land.
  for (const auto& target : dropper->lootTargets) {
    EXPECT_EQ(target->ColumnIndex() + target->RowIndex(), 1) << "a neighbour of (0, 0)";
    EXPECT_TRUE(target->IsReservedForALoot());
  }
  EXPECT_NE(dropper->lootTargets[0].get(), dropper->lootTargets[1].get());
  dropper->SetLootsNumber(1, 1);
  EXPECT_TRUE(dropper->OnEvent("Destroy", nullptr));
  // Targets pile up across calls, so index 2 is the one added by the second Destroy. With both
  // neighbours reserved it must lie farther out.
  const world::Square* third = dropper->lootTargets[2].get();
  EXPECT_GT(third->ColumnIndex() + third->RowIndex(), 1) << "the neighbours are taken";
}

TEST_F(LootDroppersTest, ARandomMultiDropperOnACrowdedBoardDropsFewerThanDrawn) {
  // The small board replaces the fixture's grid, so the helpers that place and look up by column
  // and row now work on it.
  auto* small = Board(1, 2);
  grid = small;
  auto* dropper = CharacterAt("chest", 0, 0)->object()->addComponent<loot::RandomMultiLootDropper>();
  dropper->listenEvents = {"Destroy"};
  // No draw can come up empty now, so only the lack of squares can lower the number.
  dropper->nothing = 0;
  EXPECT_TRUE(dropper->OnEvent("Destroy", nullptr));
  EXPECT_LT(dropper->lootTargets.size(), 3u) << "three drawn, two squares on the board";
  dropper->lootTargets.clear();
  dropper->nothing = 100;
  // Only "nothing" keeps a weight, so no loot is launched and the answer turns false.
  dropper->collectible = dropper->level1 = dropper->level2 = dropper->level3 = dropper->level4 = 0;
  EXPECT_FALSE(dropper->OnEvent("Destroy", nullptr)) << "nothing drawn";
}

}  // namespace
