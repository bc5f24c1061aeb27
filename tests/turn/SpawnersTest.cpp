/*
 * Checks the ways a new character enters the board: released by a nest, invading from the edge,
 * let out of a destroyed hideout, or landing on what is already there. Templates are registered
 * with the manager by id, and the spawners are then driven by TurnEnd or by a loot proposal. Each
 * refusal is tested as strictly as a success: a newcomer that finds no room must leave no
 * character, no improvement and no changed counter behind. Randomness is either scripted draw by
 * draw or seeded where only the pattern matters.
 */
#include <nlohmann/json.hpp>

#include "engine/time/Random.h"
#include "loot/LootComponents.h"
#include "support/ScriptedRandom.h"
#include "turn/TurnFixture.h"
#include "turn/ai/WeightedActionList.h"
#include "turn/spawners/CharacterHideout.h"
#include "turn/spawners/CharacterInvasion.h"
#include "turn/spawners/CharacterNest.h"
#include "world/board/GridWorldHelper.h"
#include "world/health/KillerArgument.h"

namespace turntest {
namespace {

// Holds a board of 6 columns and 8 rows, so its bottom-right square is (5, 7). The loot components
// are registered before the templates because these name RandomLootDropper by type.
class SpawnersTest : public TurnTest {
 protected:
  world::GridWorld* grid = Board(6, 8);

  SpawnersTest() {
    loot::registerLootComponents();
    Register("test_Young", {1, 1});
    Register("test_Giant", {2, 2});
  }

  // A character template of the registry; each copy journals what it is told.
  void Register(const std::string& id, world::Point size, nlohmann::json extra = nlohmann::json::array()) {
    nlohmann::json components{{{"type", "InGameEntity"}, {"id", id}, {"size", {{"x", size.x}, {"y", size.y}}}},
                              {{"type", "Character"}},
                              {{"type", "IsAlive"}, {"healthPointsMax", 2}},
                              {{"type", "RandomLootDropper"}}};
    for (const auto& component : extra) components.push_back(component);
    // The spawners know characters only by id, so the template must be stored under the same id
    // that its InGameEntity carries.
    manager->prefabsById[id] = std::make_shared<engine::Template>(
        nlohmann::json{{"name", id}, {"components", components}}, id, "test");
  }

  // A plain element, walkable or not.
  world::InGameEntity* Element(int col, int row, bool walkable = false, const std::string& id = "test_Rock") {
    auto* node = engine::Object::create(id);
    auto* element = node->addComponent<world::InGameEntity>();
    element->id = id;
    element->isWalkable = walkable;
    auto* script = node->addComponent<Script>();
    script->label = id;
    script->journal = &journal;
    // The placement happens inside the expectation, so a badly chosen square fails here and not
    // later in the test.
    EXPECT_TRUE(grid->PlaceInGameEntity(grid->Square(col, row), element));
    return element;
  }

  // An entry can outlive its character, so empty references are skipped. The result keeps the
  // manager's order, which the loot test reads as order of arrival.
  std::vector<world::InGameEntity*> Listed(const std::string& id) const {
    std::vector<world::InGameEntity*> found;
    for (const auto& listed : manager->IACharacters())
      if (listed.get() && listed->Id() == id) found.push_back(listed.get());
    return found;
  }

  // Takes the newcomers off the squares around (col, row), so a nest always has room.
  void Scatter(const std::vector<world::InGameEntity*>& characters) {
    // The index never goes back, since the squares behind it are taken. The search needs a free
    // square ahead of it; characters already above row 4 stay where they are.
    int next = 0;
    for (world::InGameEntity* character : characters) {
      if (character->CurrentSquare()->RowIndex() < 4) continue;
      while (!grid->Squares()[static_cast<std::size_t>(next)]->IsFree()) ++next;
      grid->PlaceInGameEntity(grid->Squares()[static_cast<std::size_t>(next)], character);
    }
  }

  // The brood is drawn as the component is added, so a test that scripts it must queue the number
  // before calling this.
  turn::CharacterNest* Nest(int col, int row, const std::string& young = "test_Young") {
    auto* nest = Computer(grid, col, row, {"test_Nest", 0});
    auto* component = nest->object()->addComponent<turn::CharacterNest>();
    component->characterIds = {young};
    return component;
  }

  // The answer tells whether someone was released at this turn end.
  static bool TurnEnd(world::InGameEntity* spawner) { return spawner->FireEvent("TurnEnd"); }
  static world::InGameEntity* Of(turn::CharacterNest* nest) { return nest->object()->getComponent<world::InGameEntity>(); }
};

// --- nests

TEST_F(SpawnersTest, ABroodIsDrawnFromFiveToTwelveWhenTheNestIsMade) {
  testsupport::ScriptedRandom random;
  random.ints = {12};
  auto* nest = Nest(2, 5);
  EXPECT_EQ(random.lastIntBound, 13) << "twelve included";
  EXPECT_EQ(nest->charactersInNest, 12);
}

// With weights 60, 35 and 5, a draw of 10 releases none, 70 one and 99 two. The totals run 2, 2,
// 3, 4, and then 6, because the count is not cut down to the one young left. From then on the
// brood of 5 is used up. Each young takes three whole-number draws, so a turn that releases two
// lists six.
TEST_F(SpawnersTest, ABroodOfFiveReleasesSixTheLastTurnBringingTwo) {
  testsupport::ScriptedRandom random;
  random.ints = {5};
  auto* nest = Nest(2, 5);
  ASSERT_EQ(nest->charactersInNest, 5);
  // Per turn: the count (weights 60, 35, 5), then per young a square, an id, an improvement.
  struct Turn {
    float count;
    std::vector<int> draws;
    bool released;
    int total;
  };
  const std::vector<Turn> turns{
      {99, {0, 0, 1, 0, 0, 1}, true, 2},  // two
      {10, {}, false, 2},                 // none
      {70, {0, 0, 1}, true, 3},           // one
      {70, {0, 0, 1}, true, 4},
      {99, {0, 0, 1, 0, 0, 1}, true, 6},  // two, though one was left
      {99, {}, false, 6},                 // the brood is out: nothing is drawn
  };
  for (std::size_t i = 0; i < turns.size(); ++i) {
    const Turn& turn = turns[i];
    // The last turn queues no number for the count, as a nest that is used up does not draw one.
    if (i + 1 < turns.size()) random.floats = {turn.count};
    random.ints = std::deque<int>(turn.draws.begin(), turn.draws.end());
    EXPECT_EQ(TurnEnd(Of(nest)), turn.released) << "turn " << i + 1;
    EXPECT_EQ(nest->numCharactersSpawned, turn.total) << "turn " << i + 1;
    Scatter(Listed("test_Young"));
  }
  random.floats.clear();
  EXPECT_EQ(Listed("test_Young").size(), 6u);
  EXPECT_EQ(game.improved.size(), 6u);
  EXPECT_EQ(game.improved.front(), "test_Young 1") << "bosses beaten 0 plus the draw 1";
}

// A seeded source replaces the scripted one, as only the order of arrival matters here. The brood
// is set to 12 so that the nest cannot run out before the seventh young, and the limit of 200
// turns ends the loop if nothing comes.
TEST_F(SpawnersTest, TheYoungAreAlliesOfTheNestAndFromTheSeventhOnDropNoLoot) {
  engine::Random seeded(11);
  engine::ScopedRandom scope(seeded);
  auto* nest = Nest(2, 5);
  nest->charactersInNest = 12;
  for (int turn = 0; turn < 200 && nest->numCharactersSpawned < 9; ++turn) {
    TurnEnd(Of(nest));
    Scatter(Listed("test_Young"));
  }
  // Pending destructions must run before the components are looked up, or a removed loot dropper
  // could still be found.
  runtime.destroyPending();
  const auto young = Listed("test_Young");
  ASSERT_GE(young.size(), 8u);
  for (std::size_t i = 0; i < young.size(); ++i)
    EXPECT_EQ(young[i]->object()->getComponentByClassName("RandomLootDropper") != nullptr, i < 6) << "young " << i + 1;
  const auto& allies = CharacterOf(Of(nest))->Allies();
  EXPECT_EQ(allies.size(), young.size());
  EXPECT_EQ(nest->stopLoot, nest->numCharactersSpawned);
}

// In the first case the squares around the nest are blocked. In the second a 2 x 2 young fits
// neither neighbour of the corner (5, 7): from (4, 7) it would need row 8, from (5, 6) column 6.
TEST_F(SpawnersTest, ANestWithNoRoomOrAYoungThatDoesNotFitReleasesAndCountsNothing) {
  struct Case {
    const char* name;
    int col, row;
    const char* young;
    bool blocked;
  };
  for (const Case& c : {Case{"walled in", 2, 3, "test_Young", true},
                        Case{"footprint off the board", 5, 7, "test_Giant", false}}) {
    SCOPED_TRACE(c.name);
    for (world::Square* square : grid->Squares()) square->Clear();
    runtime.destroyPending();
    auto* nest = Nest(c.col, c.row, c.young);
    if (c.blocked)
      for (world::Square* around : grid->Square(c.col, c.row)->AdjacentSquares())
        Element(around->ColumnIndex(), around->RowIndex());
    game.improved.clear();
    // One turn end would prove little, since the draw may ask for no young at all; ten make an
    // attempt very likely.
    for (int turn = 0; turn < 10; ++turn) EXPECT_FALSE(TurnEnd(Of(nest)));
    EXPECT_EQ(nest->numCharactersSpawned, 0);
    EXPECT_EQ(nest->stopLoot, 0);
    EXPECT_TRUE(game.improved.empty());
    EXPECT_TRUE(CharacterOf(Of(nest))->Allies().empty());
    EXPECT_TRUE(Listed(c.young).empty());
    runtime.destroyPending();
    // The nest object is not destroyed between the cases, so it is at least taken off the
    // manager's list.
    manager->RemoveIACharacter(Of(nest));
  }
}

// --- invasions

class InvasionTest : public SpawnersTest {
 protected:
  world::InGameEntity* spawner = Computer(grid, 2, 3, {"test_Camp", 0});
  // Members are initialised in the order of their declaration, so spawner must stay above
  // invasion.
  turn::CharacterInvasion* invasion = spawner->object()->addComponent<turn::CharacterInvasion>();
  InvasionTest() { invasion->numTurns = 3; }
};

TEST_F(InvasionTest, ANewcomerComesFromTheEdgeAtEveryThirdTurnEnd) {
  engine::Random seeded(5);
  engine::ScopedRandom scope(seeded);
  invasion->characterIds = {"test_Young"};
  std::vector<int> arrivals;
  for (int turn = 1; turn <= 9; ++turn) {
    const std::size_t before = Listed("test_Young").size();
    if (TurnEnd(spawner)) arrivals.push_back(turn);
    const auto newcomers = Listed("test_Young");
    if (newcomers.size() > before) {
      // A square has a neighbour on each of its four sides, so three or fewer means that it
      // touches the border.
      EXPECT_LE(newcomers.back()->CurrentSquare()->AdjacentSquares().size(), 3u) << "on the edge";
      // The journal is not cleared in this test, so the entries add up to one per arrival.
      EXPECT_EQ(Only("test_Camp:CharacterInvasion").size(), arrivals.size());
    }
  }
  EXPECT_EQ(arrivals, (std::vector<int>{3, 6, 9}));
  EXPECT_EQ(game.improved.size(), 3u);
  EXPECT_EQ(invasion->turns, 0);
}

// Once three turns have passed, a failed attempt leaves the counter running, so it reads 5 after
// five turn ends and a new attempt is made at each. The first success sets it back to 0 and the
// wait of three turns begins again.
TEST_F(InvasionTest, WithNoRoomOnTheEdgesItTriesAtEveryTurnEndAndCountsAgainOnceSomeoneCame) {
  engine::Random seeded(5);
  engine::ScopedRandom scope(seeded);
  invasion->characterIds = {"test_Young"};
  std::vector<world::InGameEntity*> walls;
  for (world::Square* square : world::GridWorldHelper::EdgeWalkableSquares(*grid))
    walls.push_back(Element(square->ColumnIndex(), square->RowIndex()));
  for (int turn = 1; turn <= 5; ++turn) EXPECT_FALSE(TurnEnd(spawner)) << "turn " << turn;
  EXPECT_EQ(invasion->turns, 5);
  // The freed square can be used at once, without running the pending destructions first.
  walls.front()->Destroy();
  EXPECT_TRUE(TurnEnd(spawner));
  EXPECT_EQ(invasion->turns, 0);
  EXPECT_EQ(Listed("test_Young").size(), 1u);
}

// The newcomer is due at turns 3 and 4, but from (5, 7) it would need column 6 and row 8. A failed
// placement counts as no arrival: the counter keeps its 4, no event is fired and the copy is gone
// once pending destructions have run.
TEST_F(InvasionTest, ANewcomerTooBigForItsEdgeSquareIsNoArrival) {
  invasion->characterIds = {"test_Giant"};
  // Only the bottom-right corner is free: a 2 x 2 newcomer there leaves the board.
  for (world::Square* square : world::GridWorldHelper::EdgeWalkableSquares(*grid))
    if (square != grid->Square(5, 7)) Element(square->ColumnIndex(), square->RowIndex());
  for (int turn = 1; turn <= 4; ++turn) EXPECT_FALSE(TurnEnd(spawner));
  EXPECT_EQ(invasion->turns, 4) << "not reset";
  EXPECT_TRUE(Only("test_Camp:CharacterInvasion").empty());
  EXPECT_TRUE(game.improved.empty());
  runtime.destroyPending();
  EXPECT_TRUE(Listed("test_Giant").empty());
}

// --- hideouts

class HideoutTest : public SpawnersTest {
 protected:
  world::InGameEntity* bush = Element(3, 3, false, "test_Bush");
  turn::CharacterHideout* hideout = bush->object()->addComponent<turn::CharacterHideout>();

  // The event hands over a shared list to which the hideout adds its action. Nothing is released
  // until a test executes that action.
  std::shared_ptr<turn::WeightedActionList> Proposals() {
    auto proposals = std::make_shared<turn::WeightedActionList>();
    bush->FireEvent("DropLootAction", world::EventArgs(proposals));
    return proposals;
  }
};

// The hideout's actionWeight becomes the priority of its proposal. The young appears on the
// hideout's own square, which can hold an element and a character together.
TEST_F(HideoutTest, ADestroyedHideoutMayLetOneOfItsCharactersOut) {
  hideout->characterIds = {"test_Young"};
  hideout->actionWeight = 40;
  auto proposals = Proposals();
  ASSERT_EQ(proposals->Count(), 1);
  EXPECT_EQ(proposals->actions[0].priority, 40);
  EXPECT_TRUE(proposals->actions[0].execute());
  ASSERT_EQ(Listed("test_Young").size(), 1u);
  EXPECT_EQ(grid->Square(3, 3)->Character(), Listed("test_Young")[0]);
  EXPECT_EQ(game.improved.size(), 1u);
}

TEST_F(HideoutTest, AnEmptyHideoutProposesNothing) { EXPECT_EQ(Proposals()->Count(), 0); }

// The proposal is made in both cases, because room is checked only when the action is executed.
// The 2 x 2 character would leave the board from (5, 7), while the 1 x 1 one would fit and is
// refused only because someone stands there.
TEST_F(HideoutTest, AHideoutWithNoRoomForItsCharacterReleasesNothing) {
  struct Case {
    const char* name;
    const char* hidden;
    bool crushed;  // someone stands on the hideout as it goes
  };
  for (const Case& c : {Case{"footprint off the board", "test_Giant", false}, Case{"crushed under someone", "test_Young", true}}) {
    SCOPED_TRACE(c.name);
    hideout->characterIds = {c.hidden};
    grid->PlaceInGameEntity(grid->Square(5, 7), bush);
    world::InGameEntity* crusher = c.crushed ? Computer(grid, 5, 7, {"test_Crusher"}) : nullptr;
    auto proposals = Proposals();
    ASSERT_EQ(proposals->Count(), 1);
    EXPECT_FALSE(proposals->actions[0].execute());
    EXPECT_TRUE(game.improved.empty());
    EXPECT_TRUE(Listed(c.hidden).empty());
    if (crusher) {
      EXPECT_EQ(grid->Square(5, 7)->Character(), crusher);
    }
  }
}

// --- devastating arrivals

TEST_F(SpawnersTest, ADevastatingArrivalDestroysTheElementsAndKillsTheCharactersOnItsFootprint) {
  // The braces build an array with one object in it, the form in which Register appends extra
  // components. The size gives a footprint of two columns and one row.
  Register("test_Boulder", {2, 1}, {{{"type", "DevastatingSpawn"}}});
  // The elements are walkable so that the victim can stand on one of them. Spawned at (2, 4), the
  // boulder covers columns 2 and 3, so the moss in column 4 must survive.
  Element(2, 4, true, "test_Grass");
  Element(3, 4, true, "test_Flowers");
  Element(4, 4, true, "test_Moss");
  auto* victim = Computer(grid, 3, 4, {"test_Victim"});
  HealthOf(victim)->InitHealth();
  world::Entity* killer = nullptr;
  // The script only observes: it returns false so as not to claim the event, and reads the killer
  // from the record in the first argument, or null when there is none.
  ScriptOf(victim)->on["Death"] = [&](world::EventArgs* args) {
    auto* record = args ? args->get<world::KillerArgument>(0) : nullptr;
    killer = record ? record->killer.entity.get() : nullptr;
    return false;
  };
  world::InGameEntity* boulder = game.Spawn("test_Boulder", grid->Square(2, 4));
  ASSERT_NE(boulder, nullptr);
  EXPECT_EQ(Only("test_Grass:Destroy").size(), 1u);
  EXPECT_EQ(Only("test_Flowers:Destroy").size(), 1u);
  EXPECT_TRUE(Only("test_Moss:Destroy").empty()) << "off the footprint";
  EXPECT_EQ(killer, boulder);
  // This is the second square of the footprint, where the victim stood, so the boulder has
  // replaced him and not merely killed him.
  EXPECT_EQ(grid->Square(3, 4)->Character(), boulder);
  runtime.destroyPending();
  EXPECT_TRUE(Listed("test_Victim").empty());
}

}  // namespace
}  // namespace turntest
