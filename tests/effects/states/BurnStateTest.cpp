/*
 * Pins down what a burning element does at the end of the computer's turn: it may light its
 * neighbours, burn characters beside it and wear down its own resistance until it is destroyed.
 * The chances are scripted through draws.ints, so each list must match the exact order in which
 * the fires draw, and a change to that order breaks these tests. Further tests cover touching a
 * burning tree, the state of things after the game is over, and how the flames are layered over
 * the tree.
 */
#include "effects/states/StatesFixture.h"
#include "engine/base/Log.h"
#include "engine/drawing/ParticleSystem.h"
#include "world/registry/AnimatedPrefabManager.h"

using statestest::StatesTest;

namespace {

// Two trees side by side: the left one burns. A tick draws, in order, the catch of the right
// tree, the catch of the left tree's own square (it burns already) and the wear.
class TwoTreesTest : public StatesTest {
 protected:
  // The fire is lit last, once both trees stand on the board. The neighbour's resistance of 30 is
  // the threshold the tests below probe.
  TwoTreesTest() {
    auto* grid = Board(2, 1);
    burning = Tree(grid, 0, 0);
    neighbour = Tree(grid, 1, 0, 30);
    SetOnFire(burning);
  }
  world::InGameEntity* burning;
  world::InGameEntity* neighbour;
};

TEST_F(TwoTreesTest, ANeighbourWithResistance30CatchesOnlyOnADrawAbove30) {
  struct Case {
    int draw;
    bool catches;
  };
  // The draw must be strictly higher: 30 leaves the tree alone and 31 lights it.
  for (Case c : {Case{0, false}, Case{30, false}, Case{31, true}, Case{99, true}}) {
    // The draw of 31 sets the neighbour alight, so its fire must be removed and flushed before the
    // case with 99 can show a fresh catch.
    if (auto* fire = Burning(neighbour)) fire->destroy();
    runtime.destroyPending();
    // The wear of 0 keeps the left tree at full resistance, so it lasts through all the cases.
    draws.ints = {c.draw, 99, 0};
    EndOfComputerTurn();
    EXPECT_EQ(Burning(neighbour) != nullptr, c.catches) << "draw " << c.draw;
  }
}

TEST_F(TwoTreesTest, ATreeCatchesFireOnlyOnce) {
  draws.ints = {99, 99, 0};
  EndOfComputerTurn();
  ASSERT_NE(Burning(neighbour), nullptr);
  // Both burn now: the left tree's draws, then the right one's (it sees the left tree).
  draws.ints = {99, 99, 0, 99, 99, 0};
  EndOfComputerTurn();
  EXPECT_EQ(neighbour->object()->getComponents<effects::BurnState>().size(), 1u);
  EXPECT_EQ(burning->object()->getComponents<effects::BurnState>().size(), 1u);
}

TEST_F(StatesTest, AFireThatSpreadsDoesNotSweepTheRowInTheSameTurnEnd) {
  auto* grid = Board(4, 1);
  world::InGameEntity* row[4];
  // A resistance of 1 lets every 99 catch, so only the timing can hold the fire back.
  for (int col = 0; col < 4; ++col) row[col] = Tree(grid, col, 0, 1);
  SetOnFire(row[0]);
  // Only the first tree ticks: the second catches, but waits for the next turn end.
  draws.ints = {99, 99, 0};
  EndOfComputerTurn();
  EXPECT_NE(Burning(row[1]), nullptr);
  EXPECT_EQ(Burning(row[2]), nullptr);
  // Three draws for the first tree, which has one neighbour, then four for the second, which has
  // two. The third tree catches from the second and again waits.
  draws.ints = {99, 99, 0, 99, 99, 99, 0};
  EndOfComputerTurn();
  EXPECT_NE(Burning(row[2]), nullptr);
  EXPECT_EQ(Burning(row[3]), nullptr);
}

TEST_F(StatesTest, FireSpreadsToTheGrassUnderAFreeSquareButPrefersTheElement) {
  auto* grid = Board(3, 1);
  auto* fire = Tree(grid, 1, 0);
  auto* grassUnderTree = Grass(grid, 0, 0, 0);
  auto* tree = Tree(grid, 0, 0, 0);
  auto* grass = Grass(grid, 2, 0, 0);
  SetOnFire(fire);
  // The right square (its grass), the left one (the tree, not the grass under it), own square, wear.
  draws.ints = {50, 50, 50, 0};
  EndOfComputerTurn();
  EXPECT_NE(Burning(tree), nullptr);
  EXPECT_EQ(Burning(grassUnderTree), nullptr);
  EXPECT_NE(Burning(grass), nullptr);
}

TEST_F(StatesTest, AResistanceOf100NeverCatches) {
  auto* grid = Board(2, 1);
  auto* fire = Tree(grid, 0, 0);
  auto* stone = Tree(grid, 1, 0, 100);
  SetOnFire(fire);
  // Even 99 is not above 100.
  draws.ints = {99, 99, 0};
  EndOfComputerTurn();
  EXPECT_EQ(Burning(stone), nullptr);
}

TEST_F(StatesTest, TheFireWearsItsTreeDownUntilItIsDestroyed) {
  struct Case {
    int resistance;
    int wear;
    bool destroyed;
  };
  // The tree falls when its resistance reaches 0: 14 - 14 = 0 destroys it, while 14 - 13 and 15 -
  // 14 leave 1 and it stands. At 0 from the start, even a wear of 0 is enough.
  for (Case c : {Case{14, 14, true}, Case{14, 13, false}, Case{15, 14, false}, Case{0, 0, true}}) {
    auto* grid = Board(1, 1);
    auto* tree = Tree(grid, 0, 0, c.resistance);
    SetOnFire(tree);
    // A single square has no neighbours, so only the own-square draw and the wear remain.
    draws.ints = {99, c.wear};
    EndOfComputerTurn();
    // The object is still readable after its destruction, because removal waits for
    // destroyPending.
    EXPECT_EQ(Resistance(tree), c.resistance - c.wear);
    EXPECT_EQ(Destroyed(tree), c.destroyed) << c.resistance << " worn by " << c.wear;
    EXPECT_EQ(grid->Square(0, 0)->Element() == nullptr, c.destroyed);
    grid->object()->destroy();
    tree->object()->destroy();
    runtime.destroyPending();
  }
}

TEST_F(StatesTest, ATreeThatCannotBeDestroyedBurnsOn) {
  auto* grid = Board(1, 1);
  // The last argument makes a tree that cannot be destroyed.
  auto* tree = Tree(grid, 0, 0, 5, false);
  SetOnFire(tree);
  // Two turn ends of two draws each: 5 - 10 - 10 = -15, so the wear goes on below zero.
  draws.ints = {99, 10, 99, 10};
  EndOfComputerTurn();
  // Would remove the tree for good if the first turn end had marked it for destruction.
  runtime.destroyPending();
  EndOfComputerTurn();
  EXPECT_FALSE(Destroyed(tree));
  EXPECT_EQ(Resistance(tree), -15);
  EXPECT_NE(Burning(tree), nullptr);
}

TEST_F(StatesTest, AnElementIsDestroyedOnceThoughTwoFiresAskInOneStep) {
  auto* grid = Board(1, 1);
  auto* tree = Tree(grid, 0, 0);
  EXPECT_TRUE(tree->FireEvent("Destroy", world::EventArgs(tree)));
  // Nothing is flushed between the two calls, so the tree still receives the second event and has
  // to refuse it itself.
  EXPECT_FALSE(tree->FireEvent("Destroy", world::EventArgs(tree)));
  EXPECT_TRUE(Destroyed(tree));
}

TEST_F(StatesTest, ACharacterNextToTheFireIsBurntOneTimeInFour) {
  auto* grid = Board(2, 1);
  auto* fire = Tree(grid, 0, 0);
  auto* goblin = Computer(grid, 1, 0, {.id = "forest_Goblin", .health = 5});
  SetOnFire(fire);
  // The goblin's square holds no flammable element: only its burn is drawn.
  for (int draw : {1, 2, 3, 0}) {
    draws.ints = {draw, 99, 0};
    EndOfComputerTurn();
  }
  EXPECT_EQ(HealthOf(goblin)->Health(), 4);
}

TEST_F(StatesTest, ACharacterThatTouchesCutsOrBreaksABurningTreeTakesOneFireDamage) {
  auto* grid = Board(2, 1);
  auto* tree = Tree(grid, 0, 0);
  auto* goblin = Computer(grid, 1, 0, {.id = "forest_Goblin", .health = 5});
  SetOnFire(tree);
  int health = 5;
  for (const char* touch : {"AfterInteraction", "IsCut", "IsBroken"}) {
    // The event answers false, so the touch goes on as usual. No turn ends here, so the damage
    // comes from the touch alone.
    EXPECT_FALSE(tree->FireEvent(touch, world::EventArgs(goblin))) << touch;
    EXPECT_EQ(HealthOf(goblin)->Health(), --health) << touch;
  }
  EXPECT_EQ(Only("forest_Goblin:TakeDamage").size(), 3u);
}

TEST_F(StatesTest, ATouchWithoutAnActorIsAContentErrorAndBurnsNobody) {
  auto* grid = Board(2, 1);
  auto* tree = Tree(grid, 0, 0);
  auto* goblin = Computer(grid, 1, 0, {.id = "forest_Goblin", .health = 5});
  SetOnFire(tree);
  // Opened after the set-up, so that it counts just the two errors below: one for a null actor,
  // one for an event without arguments.
  engine::LogCapture log;
  EXPECT_FALSE(tree->FireEvent("IsBroken", world::EventArgs(static_cast<world::InGameEntity*>(nullptr))));
  EXPECT_FALSE(tree->FireEvent("AfterInteraction"));
  EXPECT_EQ(log.count(engine::LogLevel::Error), 2);
  EXPECT_EQ(HealthOf(goblin)->Health(), 5);
}

TEST_F(StatesTest, AfterTheGameOverFireStandsStillWhilePoisonAndRageGoOn) {
  auto* grid = Board(3, 1);
  auto* tree = Tree(grid, 1, 0, 20);
  // With a resistance of 0 it would catch on nearly any draw, so staying unlit shows that the fire
  // did not act.
  auto* neighbour = Tree(grid, 2, 0, 0);
  auto* goblin = Computer(grid, 0, 0, {.id = "forest_Goblin", .health = 5});
  SetOnFire(tree);
  auto* poison = effects::State::Add<effects::PoisonState>(*goblin->object());
  auto* rage = effects::State::Add<effects::RageState>(*goblin->object());
  controller.gameOver = true;
  EndOfComputerTurn();  // no draw at all: the first poison damages are sure
  EXPECT_EQ(Burning(neighbour), nullptr);
  EXPECT_EQ(Resistance(tree), 20);
  EXPECT_EQ(poison->numTurns, 1);
  // The goblin stands right beside the burning tree, so the single point lost must be the
  // poison's.
  EXPECT_EQ(HealthOf(goblin)->Health(), 4);
  EXPECT_EQ(rage->NumTurns(), 2);
}

}  // namespace

namespace {

// A tree drawn on the element layer at order 7, with flames of two particle systems.
TEST_F(StatesTest, TheFlamesDrawJustInFrontOfTheBurningTree) {
  // Must exist before the tree is set on fire, as the flames are made from the prefab registered
  // here.
  auto* registries = engine::Object::create("Registries");
  auto* animations = registries->addComponent<world::AnimatedPrefabManager>();
  // A list of string-keyed pairs becomes a JSON object, and the extra level of braces around it
  // makes an array, as needed for children and components.
  nlohmann::json flames = {{"name", "BurnState"},
                           {"children",
                            {{{"name", "Low"}, {"components", {{{"type", "ParticleSystem"}}}}},
                             {{"name", "High"}, {"components", {{{"type", "ParticleSystem"}}}}}}}};
  animations->animatedPrefabsDict["BurnState"] = std::make_shared<const engine::Template>(flames, "BurnState", "test");
  auto* grid = Board(1, 1);
  auto* tree = Tree(grid, 0, 0);
  tree->SetSortingLayerOrder(7);
  engine::Object* shown = SetOnFire(tree)->ParticlesGamesObject();
  ASSERT_NE(shown, nullptr);
  // As a child of the tree, the flames move with it.
  EXPECT_EQ(shown->parent(), tree->object());
  std::vector<int> orders;
  for (auto* particles : shown->getComponentsInChildren<engine::ParticleSystem>(true)) {
    EXPECT_EQ(particles->sortingLayerName, "Element");
    orders.push_back(particles->sortingOrder);
  }
  // Counted up from the tree's order: 7 + 1 and 7 + 2, so both systems lie in front of the tree
  // and do not share an order.
  EXPECT_EQ(orders, (std::vector<int>{8, 9}));
}

}  // namespace
