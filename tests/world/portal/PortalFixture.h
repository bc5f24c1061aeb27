/*
 * Builds a board with portal elements for the tests, and gives them helpers to place portals, pass
 * time and fire interactions. A test places its portals first, then calls NewLevel to raise the
 * notification on which the worlds are generated, and then moves an actor and calls Interact.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/drawing/Camera.h"
#include "world/level/StageFixture.h"
#include "world/portal/Entrance.h"
#include "world/portal/Exit.h"
#include "world/portal/ParallelGridWorld.h"
#include "world/portal/ParallelUniverse.h"
#include "world/portal/Portal.h"

namespace portaltest {

// Notes the events fired on its object.
struct EventSpy : world::GameComponent {
  std::vector<std::string> events;
  bool OnEvent(const std::string& eventId, world::EventArgs*) override {
    events.push_back(eventId);
    return false;
  }
};

// A stage board with the portal fixtures' elements, a parallel universe and a run seed.
class PortalTest : public leveltest::StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    // The folder is set and the caches emptied before InitPrefabs, so that nothing an earlier test
    // loaded from another folder is reused.
    engine::ContentFolder::set(std::string(UPWARD_TEST_FIXTURES) + "/portals");
    engine::Resources::clearCache();
    world::LevelTemplate::ClearCache();
    auto* registries = engine::Object::create("PortalRegistries");
    registries->addComponent<world::ElementsManager>()->resourceFolders = {"Elements"};
    registries->getComponent<world::ElementsManager>()->InitPrefabs({"Base", "Forest"});
    universe = registries->addComponent<world::ParallelUniverse>();
    engine::Camera::setScreenSize(540, 960);
    // Tests that count draws repeat these numbers as 11 + 2, so a change here must be made there
    // too.
    StartRun(11, 2);
    MakeBoard();
    context.mainGrid = grid;
    spy = context.hero->object()->addComponent<EventSpy>();
  }
  void TearDown() override {
    // The screen size is static and outlives the fixture, so a test that resized it must not pass
    // it on.
    engine::Camera::setScreenSize(540, 960);
    StageTest::TearDown();
  }

  world::Portal* PlacePortal(int col, int row, const std::string& id = "forest_Door") {
    engine::Object* placed = grid->PlaceElement(grid->Square(col, row), id);
    return placed ? placed->getComponent<world::Portal>() : nullptr;
  }
  world::InGameEntity* MakeCharacter(const std::string& name, world::Square* square) {
    auto* object = engine::Object::create(name);
    auto* entity = object->addComponent<world::InGameEntity>();
    entity->id = name;
    object->addComponent<leveltest::TestCharacter>();
    square->Grid()->PlaceInGameEntity(square, entity);
    return entity;
  }
  void NewLevel() { world::GameContext::OnNewLevel.raise(); }
  void Wait(double seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.1 s gives 6.5, cut to 6 frames. Without it a
    // product just under 6 would lose one.
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) runtime.step(1.0 / 60);
  }
  bool Interact(world::InGameEntity& element, world::InGameEntity& actor) {
    return element.FireEvent("Interaction", world::EventArgs(&actor));
  }
  world::InGameEntity& Element(world::Portal* portal) { return *portal->object()->getComponent<world::InGameEntity>(); }
  // The square of the world whose element has that id.
  static world::Square* Find(world::GridWorld& board, const std::string& id) {
    // The first match in Squares() order wins; null when no element has the id.
    for (world::Square* square : board.Squares())
      if (square->Element() && square->Element()->Id() == id) return square;
    return nullptr;
  }
  static engine::Vec3 At(const world::GridWorld& board) { return board.object()->localPosition; }

  world::ParallelUniverse* universe = nullptr;
  EventSpy* spy = nullptr;
};

inline bool SamePlace(engine::Vec3 a, engine::Vec3 b) {
  return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f && std::abs(a.z - b.z) < 1e-4f;
}

}  // namespace portaltest
