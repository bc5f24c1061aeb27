/*
 * Plays portals through from the start of a stage to the end of their worlds. Raising the
 * new-level notification generates the worlds, an interaction with a portal moves the actor under
 * the entry point, and one with the exit brings him back. The universe shows either the board or a
 * world and moves the other away when the hero crosses, so the tests check positions as well as
 * squares. A second raise ends the worlds.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "world/portal/LevelUnlocker.h"
#include "PortalFixture.h"

namespace {

using portaltest::PortalTest;
using portaltest::SamePlace;

TEST_F(PortalTest, TheHeroEntersFromBelowAndLeavesThroughTheExit) {
  world::Portal* portal = PlacePortal(2, 3);
  ASSERT_TRUE(portal);
  NewLevel();
  world::ParallelGridWorld* world = portal->World();
  ASSERT_TRUE(world) << "generated as the stage begins, and kept through that raise";
  EXPECT_EQ(world->Rows(), 4);
  EXPECT_EQ(world->Cols(), 5);
  EXPECT_EQ(portal->EntryPoint(), Find(*world, "forest_Arrival"));

  // The hero must stand below the portal at (2, 3) to enter, hence row 4.
  grid->PlaceInGameEntity(grid->Square(2, 4), context.hero);
  EXPECT_TRUE(Interact(Element(portal), *context.hero));
  EXPECT_EQ(context.hero->CurrentSquare(), world->Square(1, 2)) << "under the entry point";
  EXPECT_TRUE(SamePlace(At(*grid), world::ParallelUniverse::kAwayBoard));
  // A world of 4 rows at 540x960, an aspect of 0.5625, stands at y = 2.0.
  EXPECT_TRUE(SamePlace(At(*world), {0.5f, 2.0f, 0}));
  EXPECT_TRUE(universe->ShowsParallelWorld());
  EXPECT_TRUE(context.hero->TurnLocked());
  // The crossing locks the hero's turn; six frames are enough to release it.
  Wait(0.1);
  EXPECT_FALSE(context.hero->TurnLocked());

  world::InGameEntity* exit = Find(*world, "forest_Way")->Element();
  MakeCharacter("forest_Other", grid->Square(2, 4));
  // With a door screen the exit only asks and answers false, so the hero stays in the world until
  // a later interaction succeeds.
  context.doorScreen = true;
  EXPECT_FALSE(Interact(*exit, *context.hero)) << "someone stands under the portal: the hero is asked";
  EXPECT_EQ(context.doorQuestions, 1);
  grid->Square(2, 4)->Character()->Destroy();
  // The character has to be gone from (2, 4) before the next try, which then passes without a
  // question.
  runtime.destroyPending();
  EXPECT_TRUE(Interact(*exit, *context.hero));
  EXPECT_EQ(context.hero->CurrentSquare(), grid->Square(2, 3)) << "on the portal's square a moment";
  EXPECT_TRUE(SamePlace(At(*grid), {0.5f, 3.5f, 0}));
  EXPECT_TRUE(SamePlace(At(*world), world::ParallelUniverse::kAwayWorld));
  EXPECT_FALSE(universe->ShowsParallelWorld());
  Wait(0.1);
  EXPECT_FALSE(context.hero->TurnLocked());

  // The exit left him on the portal's own square, so he is put below it again for a second visit.
  grid->PlaceInGameEntity(grid->Square(2, 4), context.hero);
  EXPECT_TRUE(Interact(Element(portal), *context.hero));
  EXPECT_EQ(std::count(spy->events.begin(), spy->events.end(), "AddDiscoveredParallelWorld"), 1)
      << "only the first visit counts";

  // The same raise that opened the world now closes it, and no new one is opened for this portal.
  NewLevel();
  runtime.destroyPending();
  EXPECT_FALSE(portal->World()) << "the next stage's notification ends the world";
  EXPECT_TRUE(universe->ParallelWorlds().empty());
}

// Where the boards stand, by the screen's aspect band (a world of 4 rows).
TEST_F(PortalTest, TheWorldAndTheStagesBoardStandByTheAspectBand) {
  struct Case {
    int width, height;
    float worldY;
    engine::Vec3 board;
  };
  // Aspects 0.45 and 0.48 share the lowest band, 0.49 and 0.5 the middle one, and 0.5625 falls in
  // the highest. The pairs pin one limit between 0.48 and 0.49 and the other between 0.5 and
  // 0.5625.
  for (const Case& c : {Case{432, 960, 1.2f, {0.46f, 2.53f, 0}}, Case{480, 1000, 1.2f, {0.46f, 2.53f, 0}},
                        Case{490, 1000, 1.6f, {0.46f, 2.9f, 0}}, Case{500, 1000, 1.6f, {0.46f, 2.9f, 0}},
                        Case{540, 960, 2.0f, {0.5f, 3.5f, 0}}}) {
    engine::Camera::setScreenSize(c.width, c.height);
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    EXPECT_TRUE(SamePlace(world::ParallelUniverse::WorldPlace(engine::Camera::mainView().aspect(), 4),
                          {0.5f, c.worldY, 0}));
    EXPECT_TRUE(SamePlace(world::ParallelUniverse::MainBoardPlace(engine::Camera::mainView().aspect()), c.board));
  }
  engine::Camera::setScreenSize(432, 960);
  world::Portal* portal = PlacePortal(2, 3);
  NewLevel();
  grid->PlaceInGameEntity(grid->Square(2, 4), context.hero);
  ASSERT_TRUE(Interact(Element(portal), *context.hero));
  EXPECT_TRUE(SamePlace(At(*portal->World()), {0.5f, 1.2f, 0}));
  // No frame is stepped after the resize, so the world must be placed again at once, from y = 1.2
  // to 2.0.
  engine::Camera::setScreenSize(540, 960);
  EXPECT_TRUE(SamePlace(At(*portal->World()), {0.5f, 2.0f, 0})) << "a resized window places it again";
}

TEST_F(PortalTest, OnlyAnActorBelowThePortalOrOnItEntersAndOthersPassUnseen) {
  world::Portal* portal = PlacePortal(2, 3);
  NewLevel();
  struct Case {
    int col, row;
    bool enters;
  };
  // Left, right and above are refused. The entering case comes last because it takes the hero off
  // the board.
  for (const Case& c : {Case{1, 3, false}, Case{3, 3, false}, Case{2, 2, false}, Case{2, 4, true}}) {
    grid->PlaceInGameEntity(grid->Square(c.col, c.row), context.hero);
    EXPECT_EQ(Interact(Element(portal), *context.hero), c.enters) << c.col << "," << c.row;
  }
  // Back on the board; a computer character goes through and the screen stays.
  grid->PlaceInGameEntity(grid->Square(0, 7), context.hero);
  universe->DisplayMainWorld();
  Wait(0.1);
  // An occupied square under the entry point refuses entry, so any claim of the hero on it is
  // cleared before the goblin tries.
  portal->World()->Square(1, 2)->Vacate(world::Slot::Character, context.hero);
  world::InGameEntity* goblin = MakeCharacter("forest_Goblin", grid->Square(2, 4));
  ASSERT_TRUE(Interact(Element(portal), *goblin));
  EXPECT_EQ(goblin->CurrentSquare(), portal->World()->Square(1, 2));
  // The goblin has changed worlds, yet the view has not: it follows the hero's crossing, not a
  // computer character's.
  EXPECT_FALSE(universe->ShowsParallelWorld());
  EXPECT_TRUE(SamePlace(At(*grid), {0.5f, 3.5f, 0}));
}

TEST_F(PortalTest, TwoPortalsOpenTheirWorldsInTheOrderTheyWerePlaced) {
  // This portal stands in row 3 and the next in row 2, so board order would reverse the worlds.
  // Placement order decides, and it also sets their waiting places at x = 30 and 60.
  world::Portal* first = PlacePortal(1, 3);
  world::Portal* second = PlacePortal(4, 2);
  NewLevel();
  auto worlds = universe->ParallelWorlds();
  ASSERT_EQ(worlds.size(), 2u);
  EXPECT_EQ(worlds[0], first->World());
  EXPECT_EQ(worlds[1], second->World());
  EXPECT_TRUE(SamePlace(At(*worlds[0]), {30, 10.5f, 0}));
  EXPECT_TRUE(SamePlace(At(*worlds[1]), {60, 10.5f, 0}));
}

// Entering never pushes anybody off his square nor puts the actor inside a wall.
TEST_F(PortalTest, EnteringIsRefusedWhenTheSquareUnderTheEntryPointIsTaken) {
  // Both passes share one board: a character fills the Character slot, a wall the Element slot,
  // and either must block the way.
  for (const char* occupant : {"character", "wall"}) {
    SCOPED_TRACE(occupant);
    world::Portal* portal = PlacePortal(2, 3);
    NewLevel();
    world::Square* spawn = portal->World()->Square(1, 2);
    world::InGameEntity* there = std::string(occupant) == "wall"
                                     ? portal->World()->PlaceElement(spawn, "forest_Wall")->getComponent<world::InGameEntity>()
                                     : MakeCharacter("forest_Goblin", spawn);
    grid->PlaceInGameEntity(grid->Square(2, 4), context.hero);
    EXPECT_FALSE(Interact(Element(portal), *context.hero));
    EXPECT_EQ(context.hero->CurrentSquare(), grid->Square(2, 4));
    EXPECT_EQ(there->CurrentSquare(), spawn);
    EXPECT_FALSE(universe->ShowsParallelWorld());
    NewLevel();
    // The raise above ended the world; the portal goes too, so that the next pass can place a new
    // one on the same square.
    grid->Square(2, 3)->Element()->Destroy();
    runtime.destroyPending();
  }
}

TEST_F(PortalTest, ACharacterOnTheEntryPointAsksTheHeroAndWithoutAScreenHeForcesTheWay) {
  world::Portal* portal = PlacePortal(2, 3);
  NewLevel();
  // The goblin is on the entry point itself, not on the square under it where the hero arrives.
  // That leads to a question instead of a plain refusal.
  MakeCharacter("forest_Goblin", portal->EntryPoint());
  grid->PlaceInGameEntity(grid->Square(2, 4), context.hero);
  context.doorScreen = true;
  EXPECT_FALSE(Interact(Element(portal), *context.hero));
  EXPECT_EQ(context.doorQuestions, 1);
  context.doorScreen = false;
  EXPECT_TRUE(Interact(Element(portal), *context.hero)) << "no screen: the way is forced";
  EXPECT_EQ(context.hero->CurrentSquare()->Grid(), portal->World());
}

// A portal the stage's alterations or repair removed goes at the end of the frame: it opens
// nothing and draws nothing.
TEST_F(PortalTest, APortalRemovedDuringGenerationOpensNoWorld) {
  world::Portal* portal = PlacePortal(2, 3);
  // Destroy marks the portal, but its object lasts until pending destructions run, so the pointer
  // can still be read after NewLevel.
  Element(portal).Destroy();
  world::SeededRandom& environment = seed->RandomEnvironments();
  NewLevel();
  EXPECT_FALSE(portal->World());
  EXPECT_TRUE(universe->ParallelWorlds().empty());
  EXPECT_TRUE(leveltest::DrewExactly(environment, 7 + 2, 0));
}

TEST_F(PortalTest, WorldsNestThreeDeepAtMostAndDeeperIsAContentError) {
  // The capture must exist before NewLevel, since the error is logged during generation.
  engine::LogCapture log;
  world::Portal* portal = PlacePortal(2, 3, "forest_Burrow");
  NewLevel();
  std::vector<world::ParallelGridWorld*> worlds = universe->ParallelWorlds();
  ASSERT_EQ(worlds.size(), 3u);
  // One portal gives three worlds, listed from the outermost with depths 1, 2 and 3; a fourth is
  // logged as an error and not opened.
  for (int depth = 1; depth <= 3; ++depth) EXPECT_EQ(worlds[depth - 1]->Depth(), depth);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "worlds nest 3 deep at most"));
  EXPECT_EQ(portal->World(), worlds[0]);
  NewLevel();
  runtime.destroyPending();
  EXPECT_TRUE(universe->ParallelWorlds().empty()) << "the inner worlds go with the outer one";
}

TEST_F(PortalTest, AnEntryPointOnTheBottomRowCannotBeEntered) {
  engine::LogCapture log;
  world::Portal* portal = PlacePortal(2, 3, "forest_Trapdoor");
  NewLevel();
  grid->PlaceInGameEntity(grid->Square(2, 4), context.hero);
  // The entry point has no row below it, so there is no square to arrive on: the interaction
  // answers false and logs the error.
  EXPECT_FALSE(Interact(Element(portal), *context.hero));
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "SpawnSquare is null."));
}

TEST_F(PortalTest, AnExitAwayFromAnEntryPointOrWhosePortalWentLeadsNowhere) {
  world::Portal* portal = PlacePortal(2, 3);
  NewLevel();
  world::ParallelGridWorld* world = portal->World();
  // The world has 5 columns and 4 rows, so (4, 3) is its bottom right corner, away from the entry
  // point.
  world::InGameEntity* exit = world->PlaceElement(world->Square(4, 3), "forest_Way")->getComponent<world::InGameEntity>();
  world::Square* inside = world->Square(3, 3);
  // The hero is put into the world by hand, so he is first detached from his parent object.
  context.hero->object()->setParent(nullptr);
  world->PlaceInGameEntity(inside, context.hero);
  EXPECT_FALSE(Interact(*exit, *context.hero)) << "not next to an entry point";
  world::InGameEntity* nextToEntry = Find(*world, "forest_Way")->Element();
  // Vacating takes the portal off its square without destroying it, so the world and its exit stay
  // while the way back is gone.
  grid->Square(2, 3)->Vacate(world::Slot::Element, &Element(portal));
  EXPECT_FALSE(Interact(*nextToEntry, *context.hero)) << "no portal leads here any more";
  EXPECT_EQ(context.hero->CurrentSquare(), inside);
}

TEST_F(PortalTest, ALevelUnlockerUnlocksOnItsEventsAndAnswersFalse) {
  auto* object = engine::Object::create("Key");
  object->addComponent<world::Entity>();
  object->addComponent<world::LevelUnlocker>()->listenEvents = {"Death"};
  // An event it does not listen for leaves the calls empty. Death records one UnlockLevel, and the
  // answer is false all the same.
  EXPECT_FALSE(world::FireEventOn(object, "Interaction"));
  EXPECT_TRUE(context.calls.empty());
  EXPECT_FALSE(world::FireEventOn(object, "Death"));
  EXPECT_EQ(context.calls, std::vector<std::string>{"UnlockLevel"});
}

}  // namespace
