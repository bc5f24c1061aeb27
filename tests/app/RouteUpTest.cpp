/*
 * Draws small boards as text, builds linked world::Square objects from them and checks which
 * neighbour app::firstStepUp and app::firstStepTo choose as the first step. The routes see the
 * drawing only through the predicates passed to them, which look a square's row and column up in
 * the text. Places are (column, row) with row 0 at the top, so going up lowers the row.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/RouteUp.h"
#include "engine/objects/Object.h"
#include "engine/objects/Runtime.h"
#include "world/board/Square.h"

namespace {

// A board drawn as rows of text, top row first: "#" a square he cannot enter, "H" the hero's.
class DrawnBoard {
 public:
  explicit DrawnBoard(const std::vector<std::string>& rows) : rows_(rows) {
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
      for (int column = 0; column < static_cast<int>(rows[row].size()); ++column) {
        // The board keeps plain pointers and deletes nothing; the tests make a Runtime before each
        // board.
        auto* square = engine::Object::create("Square")->addComponent<world::Square>();
        square->SetRowIndex(row);
        square->SetColumnIndex(column);
        squares_.push_back(square);
        // Each drawing needs an H or a *: without one hero_ stays null, and both walks dereference
        // it.
        if (rows[row][column] == 'H' || rows[row][column] == '*') hero_ = square;
      }
    // Linking waits until every square exists, since a square's lower and right neighbours are
    // made after it.
    for (world::Square* square : squares_) {
      const int row = square->RowIndex(), column = square->ColumnIndex();
      square->SetNeighbours(at(column, row - 1), at(column, row + 1), at(column - 1, row), at(column + 1, row));
    }
  }

  // Where the first step of the walk up leads, none when there is none.
  std::optional<std::pair<int, int>> firstStep() const {
    world::Square* step = app::firstStepUp(*hero_, [this](const world::Square& square) {
      return rows_[square.RowIndex()][square.ColumnIndex()] != '#';
    });
    return where(step);
  }
  // Where the first step of the walk to a square marked "G" leads ("*": the hero on one).
  std::optional<std::pair<int, int>> firstStepToGoal() const {
    auto mark = [this](const world::Square& square) { return rows_[square.RowIndex()][square.ColumnIndex()]; };
    return where(app::firstStepTo(
        *hero_, [&mark](const world::Square& s) { return mark(s) != '#'; },
        [&mark](const world::Square& s) { return mark(s) == 'G' || mark(s) == '*'; }));
  }

 private:
  static std::optional<std::pair<int, int>> where(const world::Square* step) {
    if (!step) return std::nullopt;
    return std::pair{step->ColumnIndex(), step->RowIndex()};
  }
  world::Square* at(int column, int row) const {
    if (row < 0 || row >= static_cast<int>(rows_.size()) || column < 0 || column >= static_cast<int>(rows_[row].size()))
      return nullptr;
    // Squares were added row by row, so with four columns, column 1 of row 2 is index 2 * 4 + 1 =
    // 9. This needs rows of equal length.
    return squares_[row * rows_[0].size() + column];
  }

  std::vector<std::string> rows_;
  std::vector<world::Square*> squares_;
  world::Square* hero_ = nullptr;
};

struct RouteCase {
  const char* what;
  std::vector<std::string> rows;
  std::optional<std::pair<int, int>> step;  // column, row
};

TEST(RouteUp, TakesTheShortestWalkTowardsTheTopRow) {
  // In the second case the hero at (1, 2) reaches the top in three steps by either side, and the
  // left one, (0, 2), is expected. Where the top is closed off, (2, 1) is expected because row 1
  // is the highest he can reach.
  const std::vector<RouteCase> cases = {
      {"an open board: straight up", {"....", "....", ".H.."}, std::pair{1, 1}},
      {"a wall above: round it, left first when both are as short", {"....", ".#..", ".H.."}, std::pair{0, 2}},
      {"the short side is the right", {"....", "##..", ".H.."}, std::pair{2, 2}},
      {"down first when the only way up starts down",
       {"###.", "###.", "#H#.", "#..."}, std::pair{1, 3}},
      {"the top out of reach: to the square nearest it", {"####", "#..#", "#.H#"}, std::pair{2, 1}},
      {"already as near the top as he gets", {"####", "#.H#", "#..#"}, std::nullopt},
      {"on the top row already", {".H..", "...."}, std::nullopt},
      {"walled in", {".#..", "#H#.", ".#.."}, std::nullopt},
  };
  for (const auto& c : cases) {
    engine::Runtime runtime;
    EXPECT_EQ(DrawnBoard(c.rows).firstStep(), c.step) << c.what;
  }
}

TEST(RouteUp, TakesTheShortestWalkToAGoal) {
  // Up and down round the wall both take four steps, and up is expected. A goal out of reach gives
  // no step at all, unlike the walk up, which still goes as near as it can.
  const std::vector<RouteCase> cases = {
      {"down to it", {"....", ".H..", "....", ".G.."}, std::pair{1, 2}},
      {"round a wall", {"....", "H#G.", "...."}, std::pair{0, 0}},
      {"there already", {"....", ".*..", "...G"}, std::nullopt},
      {"out of reach", {"H#..", "##.G"}, std::nullopt},
  };
  for (const auto& c : cases) {
    engine::Runtime runtime;
    EXPECT_EQ(DrawnBoard(c.rows).firstStepToGoal(), c.step) << c.what;
  }
}

}  // namespace
