/*
 * Gives each effect test a fresh runtime, a 5 x 5 board and a fake game that records sounds and
 * floating texts instead of presenting them. The constructor points process-wide state (content
 * folder, language, game data, health hooks) at the fixtures, and the destructor puts it back so
 * that nothing leaks into the next test. Tests then fill the board with Thing, Fighter and Wall.
 */
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "effects/core/EffectComponents.h"
#include "engine/objects/ContentFolder.h"
#include "engine/time/FrameDriver.h"
#include "engine/base/Log.h"
#include "engine/objects/Object.h"
#include "engine/objects/Runtime.h"
#include "engine/sound/SoundLibrary.h"
#include "services/Lang.h"
#include "support/ScopedEnvironment.h"
#include "world/GameContext.h"
#include "world/GameData.h"
#include "world/board/BoardRoles.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/health/HealthHooks.h"
#include "world/health/IsAlive.h"
#include "support/ForestBoard.h"

namespace effecttest {

struct FakeGame : world::GameContext {
  // Null until a test sets it, so by default there is no hero.
  world::InGameEntity* hero = nullptr;
  std::vector<std::string> sounds;
  world::InGameEntity* Hero() override { return hero; }
  void PlaySingle(const engine::ClipRef& clip) override { sounds.push_back(clip.id); }
};

// Makes a board object a character for the board (its Character slot).
struct CharacterMarker : world::GameComponent, world::CharacterRole {
  bool OnEvent(const std::string&, world::EventArgs*) override { return false; }
};

struct FloatingText {
  std::string text;
  world::Rgba32 colour;
  float scale = 0;
};

// A runtime with the effect components registered, a 5 x 5 board and a fake run around it.
class EffectTest : public ::testing::Test {
 protected:
  FakeGame game;
  // Refers to game, so it must be declared after it and is destroyed before it.
  world::ScopedGameContext scopedGame{game};
  // Fixes the locale, because the tests compare English texts word for word.
  testsupport::ScopedEnvironment english{testsupport::localeOnly({{"LANG", "en_GB.UTF-8"}})};
  engine::Runtime runtime;
  engine::FrameDriver driver{runtime};
  engine::LogCapture log;
  world::GridWorld* grid = nullptr;
  std::vector<FloatingText> floating;

  EffectTest() {
    effects::registerEffectComponents();
    world::GameData::Reset();
    engine::ContentFolder::set(std::string(UPWARD_TEST_FIXTURES) + "/effects");
    // Drops texts kept from an earlier test, now that the content folder has changed.
    services::Lang::Unload();
    // The hook captures this fixture, so the destructor must clear it before the fixture goes.
    world::HealthHooks::instance().showFloatingText = [this](const std::string& text, engine::Vec3,
                                                             world::Rgba32 colour, float scale) {
      floating.push_back({text, colour, scale});
    };
    grid = Board(5, 5);
  }
  ~EffectTest() override {
    world::HealthHooks::instance().showFloatingText = nullptr;
    engine::ContentFolder::set("");
    services::Lang::Unload();
    world::GameData::Reset();
  }

  // Makes another board and leaves grid alone, so At still refers to the first one.
  world::GridWorld* Board(int cols, int rows) { return testsupport::ForestBoard(cols, rows); }
  world::Square* At(int col, int row) const { return grid->Square(col, row); }

  // A board object with an entity, under parent when one is given.
  world::InGameEntity* Thing(const std::string& id, engine::Object* parent = nullptr) {
    auto* entity = engine::Object::create(id, parent)->addComponent<world::InGameEntity>();
    entity->id = id;
    return entity;
  }
  // A character with health, placed on the board.
  world::InGameEntity* Fighter(const std::string& id, int col, int row, int health = 10) {
    world::InGameEntity* entity = Thing(id);
    auto* alive = entity->object()->addComponent<world::IsAlive>();
    alive->healthPointsMax = alive->healthPoints = health;
    // Added before placing, so the board can already see that this is a character.
    entity->object()->addComponent<CharacterMarker>();
    EXPECT_TRUE(grid->PlaceInGameEntity(At(col, row), entity));
    return entity;
  }
  // A still, unwalkable element.
  world::InGameEntity* Wall(int col, int row) {
    world::InGameEntity* entity = Thing("forest_Rock");
    entity->isWalkable = false;
    EXPECT_TRUE(grid->PlaceInGameEntity(At(col, row), entity));
    return entity;
  }
  // Needs an entity with IsAlive, such as a Fighter; a Thing or a Wall has none.
  static int Health(world::InGameEntity* entity) { return entity->object()->getComponent<world::IsAlive>()->Health(); }
  bool ContentError(const std::string& text) const { return log.contains(engine::LogLevel::Error, text); }
  // Objects on which destroy() was called stay around until this runs.
  void EndFrame() { runtime.destroyPending(); }
};

}  // namespace effecttest
