/*
 * Builds the first stage twice from one pair of seeds, once directly through HeadlessStages and
 * once through a game a bot starts, and expects both boards to hold the same things on the same
 * squares. Each board is flattened to a list of strings, and only those strings outlive the scope
 * and Runtime that the board was built in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BotPlayer.h"
#include "engine/objects/Runtime.h"
#include "interface/GameComponents.h"
#include "turn/GameController.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/level/HeadlessStages.h"

namespace {

std::vector<std::string> tokens(const world::GridWorld& grid) {
  std::vector<std::string> found;
  for (int row = 0; row < grid.Rows(); ++row)
    for (int col = 0; col < grid.Cols(); ++col) {
      // A square yields one token: its character hides an element, and an element hides loot. An
      // empty square still yields "o", so a token's index stays row * Cols() + col.
      const world::Square* square = grid.Square(col, row);
      std::string token = "o";
      for (const world::InGameEntity* occupant : {square->Character(), square->Element(), square->Loot()})
        if (occupant) {
          token = occupant->Id();
          break;
        }
      found.push_back(token);
    }
  return found;
}

// The same seeds give the same first stage in a played game as in the catalogue players share.
TEST(StageAgreement, TheGamesFirstStageIsTheCataloguesFirstStage) {
  interface::registerGameComponents();
  for (auto [envSeed, levelSeed] : {std::pair{11, 12}, std::pair{506000963, 586715650}, std::pair{-7, 2026}}) {
    std::vector<std::string> catalogue, game;
    {
      // Declared before the stages so that it is destroyed after them.
      engine::Runtime runtime;
      world::HeadlessStages stages({envSeed, levelSeed});
      ASSERT_TRUE(stages.Ready());
      stages.NextStage();
      catalogue = tokens(*stages.Board());
    }
    {
      engine::Runtime runtime;
      app::BotPlayer bot(1, 0);
      bot.setRunSeeds(envSeed, levelSeed);
      bot.play(runtime);
      auto* controller = turn::GameController::instance();
      ASSERT_TRUE(controller && controller->MainGrid());
      game = tokens(*controller->MainGrid());
    }
    EXPECT_EQ(game, catalogue) << "seeds " << envSeed << "," << levelSeed;
  }
}

}  // namespace
