#pragma once
#include <string>

#include <gtest/gtest.h>

#include "engine/drawing/SpriteRenderer.h"
#include "engine/objects/Object.h"
#include "engine/objects/Runtime.h"
#include "engine/time/FrameDriver.h"
#include "interface/GameComponents.h"
#include "support/ForestBoard.h"
#include "support/ScriptedRandom.h"
#include "world/GameContext.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"

namespace testsupport {

// A run's context reduced to what the visuals ask: the hero and whether the level has clouds.
class VisualsContext : public world::GameContext {
 public:
  world::InGameEntity* hero = nullptr;
  bool clouds = true;
  world::InGameEntity* Hero() override { return hero; }
  bool CloudsEnabled() override { return clouds; }
};

// A runtime stepped frame by frame, scripted draws and a small forest board.
class VisualsFixture : public ::testing::Test {
 protected:
  // Before the board: its squares are made of templates.
  struct Registered {
    Registered() { interface::registerGameComponents(); }
  } registered;
  engine::Runtime runtime;
  engine::FrameDriver driver{runtime, false};
  ScriptedRandom random;
  VisualsContext context;
  world::ScopedGameContext scopedContext{context};
  world::GridWorld* grid = ForestBoard(4, 5);

  // A board object of that id on the square, drawn with a sprite of its id.
  world::InGameEntity* Place(const std::string& id, int column, int row, world::GridWorld* board = nullptr) {
    board = board ? board : grid;
    auto* node = engine::Object::create(id);
    node->addComponent<engine::SpriteRenderer>()->sprite = id;
    auto* entity = node->addComponent<world::InGameEntity>();
    entity->id = id;
    EXPECT_TRUE(board->PlaceInGameEntity(board->Square(column, row), entity));
    return entity;
  }
};

}  // namespace testsupport
