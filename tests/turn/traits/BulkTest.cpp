#include <memory>

#include "effects/elements/CuttableElement.h"
#include "effects/elements/DestroyableElement.h"
#include "turn/traits/Enormous.h"
#include "turn/traits/TraitFixture.h"
#include "turn/traits/WoodCutterWhenLostInCuttables.h"
#include "world/RunSeed.h"
#include "world/SeededRandom.h"

using namespace turntest;

namespace {

class BulkTest : public TraitTest {
 protected:
  world::GridWorld* grid = Board(6, 8);

  // An element that goes when it is destroyed (a fence), or a tree that can also be cut.
  world::InGameEntity* Breakable(int col, int row, bool cuttable = false) {
    auto* element = Element(grid, col, row, false);
    element->object()->addComponent<effects::DestroyableElement>();
    if (cuttable) element->object()->addComponent<effects::CuttableElement>();
    return element;
  }
};

TEST_F(BulkTest, AnEnormousCharacterCrushesTheElementsWhereItsMoveEnds) {
  auto* ogre = Computer(grid, 0, 0, {"village_Ogre", 1, 9, true, false, 3, {2, 2}});
  ogre->object()->addComponent<turn::Enormous>();
  EXPECT_TRUE(ogre->IsEnormous());
  engine::Handle<world::InGameEntity> fenceTop(Breakable(2, 0));
  engine::Handle<world::InGameEntity> fenceLow(Breakable(2, 1));
  engine::Handle<world::InGameEntity> beyond(Breakable(3, 0));

  ASSERT_TRUE(ogre->MoveToSquare(grid->Square(1, 0), 1));
  Settle();
  runtime.destroyPending();
  EXPECT_EQ(ogre->CurrentSquare(), grid->Square(1, 0));
  EXPECT_FALSE(fenceTop);
  EXPECT_FALSE(fenceLow);
  EXPECT_TRUE(beyond);
  EXPECT_FALSE(grid->Square(2, 0)->Element());
  EXPECT_EQ(grid->Square(2, 1)->Character(), ogre);
}

class WoodCutterTest : public BulkTest {
 protected:
  world::RunSeed seed{1, "base_Hero", "Base", "forest_Boss", 3, 17};

  WoodCutterTest() {
    run.lootId = turn::WoodCutterWhenLostInCuttables::kAxeId;
    nlohmann::json root = {{"name", "axe"}, {"components", {{{"type", "InGameEntity"}, {"id", run.lootId}}}}};
    run.loot = std::make_shared<const engine::Template>(root, "axe", "test");
  }

  // How many of that many spawns of a cutter in the middle of the board took an axe.
  int AxesOver(int spawns, world::InGameEntity* cutter = nullptr) {
    if (!cutter) {
      cutter = Computer(grid, 2, 3, {"village_Peasant", 1, 3, false, true});
      cutter->object()->addComponent<turn::WoodCutterWhenLostInCuttables>();
    }
    journal.clear();
    for (int i = 0; i < spawns; ++i) cutter->FireEvent("Spawn");
    runtime.destroyPending();
    return static_cast<int>(Only(cutter->Id() + ":ReplaceWeapon").size());
  }
};

TEST_F(WoodCutterTest, TheChanceOfAnAxeIsTheShareOfTreesAmongTheEmptyAndTreeSides) {
  run.stage = 3;
  EXPECT_EQ(AxesOver(100), 0) << "four empty sides";

  Breakable(2, 2, true);  // one tree, three empty sides
  const int axes = AxesOver(400);
  EXPECT_GT(axes, 60);
  EXPECT_LT(axes, 140);
  // Uncuttable elements count for neither: one tree, one rock, two empty sides.
  Breakable(1, 3);
  const int withRock = AxesOver(400);
  EXPECT_GT(withRock, 100);
  EXPECT_LT(withRock, 170);
}

TEST_F(WoodCutterTest, NoAxeBeforeTheThirdStageNorForTheHero) {
  for (auto [col, row] : {std::pair{1, 3}, {3, 3}, {2, 2}, {2, 4}}) Breakable(col, row, true);
  run.stage = 2;
  EXPECT_EQ(AxesOver(20), 0);
  run.stage = 3;
  auto* hero = Hero(grid, 4, 6);
  hero->object()->addComponent<turn::WoodCutterWhenLostInCuttables>();
  for (auto [col, row] : {std::pair{3, 6}, {5, 6}, {4, 5}, {4, 7}}) Breakable(col, row, true);
  EXPECT_EQ(AxesOver(20, hero), 0);
  // No draw was made: the level source is where it started.
  world::SeededRandom untouched(17);
  EXPECT_EQ(seed.RandomLevelGeneration().Next(0, 1000000), untouched.Next(0, 1000000));
}

}  // namespace
