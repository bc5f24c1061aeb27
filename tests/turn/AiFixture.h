#pragma once
#include <memory>
#include <string>

#include "engine/time/Random.h"
#include "turn/TurnFixture.h"
#include "turn/ai/WeightedActionList.h"
#include "turn/characters/Vision.h"
#include "turn/characters/Walker.h"

namespace turntest {

// Characters with real legs and eyes on a fixture board, drawing from a fixed seed.
class AiTest : public TurnTest {
 protected:
  engine::Random seeded{1234};
  engine::ScopedRandom scopedRandom{seeded};

  // A character whose legs are the real walker, with eyes.
  world::InGameEntity* Walking(world::GridWorld* grid, int col, int row, Sheet sheet, int speed = 1) {
    auto* entity = Computer(grid, col, row, sheet);
    entity->object()->getComponent<Legs>()->destroy();
    runtime.destroyPending();
    entity->object()->addComponent<turn::Walker>()->speed = speed;
    entity->object()->addComponent<turn::Vision>();
    return entity;
  }

  // A still element (a rock, a tree) that may block the view.
  world::InGameEntity* Element(world::GridWorld* grid, int col, int row, bool blocksView) {
    auto* entity = engine::Object::create("Element")->addComponent<world::InGameEntity>();
    entity->id = "forest_Rock";
    entity->blockView = blocksView;
    entity->isWalkable = false;
    EXPECT_TRUE(grid->PlaceInGameEntity(grid->Square(col, row), entity));
    return entity;
  }

  // Lets every move end.
  void Settle() {
    ASSERT_TRUE(driver.runUntil([&] {
      for (auto* square : controller.mainGrid->Squares())
        if (auto* c = square->Character(); c && c->IsAnimated()) return false;
      return true;
    }, 10, "the moves to end"));
  }
};

}  // namespace turntest
