/*
 * Follows one hero through a whole stage change, to show that generation, repair, movement and
 * handover work in sequence. A token level is generated and repaired, the hero walks to its top
 * row, and that row becomes the bottom of a second board while the first one fades out. Each phase
 * relies on the state left by the one before, so the steps cannot be reordered.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/base/Log.h"
#include "world/board/SquareHelper.h"

using namespace world;
using namespace boardtest;

namespace {

// A first stage built from a level's tokens, repaired, played to its top row and handed on.
class BoardScenarioTest : public BoardTest {
 protected:
  std::shared_ptr<const engine::Template> goblin = boardTemplate("forest_Goblin", false, {"TestCharacter"});
  std::shared_ptr<const engine::Template> sword = boardTemplate("base_Sword", false, {"TestLoot"});

  BoardScenarioTest() {
    element("forest_PineTree");
    element("forest_Grass", true);
    // Receives the id without the token's "spawn_" prefix; other ids yield null.
    context.spawn = [this](const std::string& id, Square* square) -> InGameEntity* {
      if (id != "forest_Goblin") return nullptr;
      auto* node = square->Grid()->CreateInGameEntity(square, *goblin);
      return node->getComponent<InGameEntity>();
    };
    // Ignores the id, so any loot token produces the sword.
    context.drop = [this](const std::string&, Square* square) -> InGameEntity* {
      return square->Grid()->CreateInGameEntity(square, *sword)->getComponent<InGameEntity>();
    };
  }

  // Rows 0 to 6 of a 6 x 8 level, comma-separated tokens, "o" for an empty square.
  static std::vector<std::string> tokens(const std::vector<std::string>& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows) {
      std::string token;
      // The added comma closes the last token of a row, so it needs no special case after the
      // loop.
      for (char ch : row + ",") {
        if (ch != ',') {
          token += ch;
          continue;
        }
        out.push_back(token == "o" ? "" : token);
        token.clear();
      }
    }
    return out;
  }
};

TEST_F(BoardScenarioTest, AStageIsBuiltRepairedPlayedAndHandedOn) {
  const auto level = tokens({
      "o,o,o,o,o,o",
      "o,o,o,o,spawn_forest_Goblin,o",
      "o,o,o,o,o,o",
      "forest_PineTree,forest_PineTree,forest_PineTree,forest_PineTree,forest_PineTree,forest_PineTree",
      "o,o,o,o,o,o",
      "o,loot_base_Sword,o,o,o,o",
      "o,o,forest_Grass,o,o,o",
  });
  // Seven rows of six. The eighth row has no tokens, as the board is made without its bottom row.
  ASSERT_EQ(level.size(), 42u);
  context.stage = 1;
  // Not placed yet: generation puts the hero on row 7, as checked below.
  context.hero = entity<Character>("base_Hero");
  InGameEntity* heroEntity = context.hero;
  auto* grid = board(6, 8, false);
  engine::LogCapture capture;
  grid->GenerateWorld(nullptr, level);
  EXPECT_EQ(capture.count(engine::LogLevel::Error), 0);

  // Placed and drawn by row.
  InGameEntity* goblinOnBoard = grid->Square(4, 1)->Character();
  ASSERT_NE(goblinOnBoard, nullptr);
  // A character is drawn at 10 x row, here 10 x 1; the hero on row 7 gets 70. The grass on row 6
  // gets 59, one below 10 x 6, and so lies under a character on its row.
  EXPECT_EQ(goblinOnBoard->SortingOrder(), 10);
  ASSERT_NE(grid->Square(1, 5)->Loot(), nullptr);
  EXPECT_EQ(grid->Square(1, 5)->Loot()->SortingLayer(), "Loot");
  EXPECT_EQ(grid->Square(2, 6)->Element()->SortingOrder(), 59);
  EXPECT_EQ(heroEntity->CurrentSquare()->RowIndex(), 7);
  EXPECT_EQ(heroEntity->SortingOrder(), 70);

  // Repaired until the top row is reachable.
  EXPECT_GT(grid->NumChecks(), 0);
  EXPECT_TRUE(grid->GridIsValid());

  // The hero walks a searched path to the top row.
  Square* exit = nullptr;
  for (Square* s : grid->Row(0))
    if (!exit && s->IsWalkable()) exit = s;
  ASSERT_NE(exit, nullptr);
  Journal journal;
  log(heroEntity, journal);
  // Drops the calls made during generation, so the move sounds counted below belong to this walk.
  context.calls.clear();
  // Kept now because CurrentSquare() changes with the move, and the expected direction is measured
  // from here.
  Square* start = heroEntity->CurrentSquare();
  ASSERT_TRUE(heroEntity->MoveToSquare(exit, 20));
  ASSERT_TRUE(driver.runUntil([&] { return !heroEntity->IsAnimated(); }, 10, "the hero's move"));
  EXPECT_EQ(heroEntity->CurrentSquare(), exit);
  EXPECT_EQ(journal.front(), "OnMoveStart(" + std::to_string(static_cast<int>(SquareHelper::WhereIs(start, exit))) + ")");
  EXPECT_EQ(journal[1], "OnMoveStep(8)");
  // Counted by prefix, as each step carries its own direction; there must be one move sound per
  // step.
  const auto steps = std::count_if(journal.begin(), journal.end(), [](const std::string& e) { return e.rfind("OnMoveStep", 0) == 0; });
  EXPECT_EQ(std::count(context.calls.begin(), context.calls.end(), "Sound Move"), steps);
  EXPECT_EQ((Journal{journal.end() - 2, journal.end()}), (Journal{"OnMoveFinish", "AfterMoveFinish"}));
  EXPECT_EQ(heroEntity->SortingOrder(), 1) << "a finished move sets 10 x row + 1";

  // The top row, hero and all, becomes the bottom row of the next board.
  context.stage = 2;
  // Taken before RemoveFirstRow, which detaches these squares from the old board.
  auto top = grid->Row(0);
  grid->RemoveFirstRow();
  auto* next = board(6, 8, false);
  next->GenerateWorld(nullptr, tokens({"o,o,o,o,o,o", "o,o,o,o,o,o", "o,o,o,o,o,o", "o,o,o,o,o,o", "o,o,o,o,o,o",
                                       "o,o,o,o,o,o", "o,o,forest_PineTree,o,o,o"}));
  next->AddLastRow(top);
  // Turns false once the board is destroyed, so the last checks can ask about it without using the
  // raw pointer.
  engine::Handle<GridWorld> oldBoard(grid);
  grid->startRoutine(grid->DisappearCoroutine());
  EXPECT_EQ(heroEntity->CurrentSquare()->Grid(), next);
  EXPECT_EQ(heroEntity->CurrentSquare()->RowIndex(), 7);
  // Handed over, not moved, so it is 10 x 7 without the extra 1 of a finished move.
  EXPECT_EQ(heroEntity->SortingOrder(), 70);
  EXPECT_EQ(next->Squares().size(), 48u);

  // And walks on there while the old board fades away.
  journal.clear();
  Square* ahead = next->Square(heroEntity->CurrentSquare()->ColumnIndex(), 6);
  // If the square ahead is blocked, as by the pine in column 2, the next column is used; the
  // remainder wraps column 5 to 0.
  if (!ahead->IsWalkable()) ahead = next->Square((heroEntity->CurrentSquare()->ColumnIndex() + 1) % 6, 6);
  ASSERT_TRUE(heroEntity->MoveToSquare(ahead, 5));
  ASSERT_TRUE(driver.runUntil([&] { return !heroEntity->IsAnimated(); }, 10));
  EXPECT_EQ(heroEntity->CurrentSquare(), ahead);
  EXPECT_EQ(heroEntity->SortingOrder(), 61);
  EXPECT_EQ(journal.back(), "AfterMoveFinish");
  // Gives the fade time to end; the hero must outlive the board it came from.
  driver.runFor(1);
  EXPECT_FALSE(oldBoard) << "the old board is gone";
  EXPECT_EQ(heroEntity->CurrentSquare()->Grid(), next);
}

}  // namespace
