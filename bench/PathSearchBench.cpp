#include <benchmark/benchmark.h>

#include "engine/objects/Runtime.h"
#include "world/board/AStarPath.h"
#include "world/board/BoardRoles.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/core/GameComponent.h"

namespace {

struct Walker : world::GameComponent, world::CharacterRole {
  bool OnEvent(const std::string&, world::EventArgs*) override { return false; }
};

// A full 6 x 8 board: every other row is a wall with one gap, alternately at each end, so a
// search from the bottom-left corner to the top-right one winds through the whole board.
struct MazeBoard {
  engine::Runtime runtime;
  world::GridWorld* grid = nullptr;
  world::InGameEntity* walker = nullptr;

  MazeBoard() {
    grid = engine::Object::create("Board")->addComponent<world::GridWorld>();
    grid->GenerateSquares("Base");
    for (int c = 0; c < grid->Cols(); ++c) grid->CreateSquare(grid->Rows() - 1, c, "Base");
    grid->UpdateSquares();
    for (int row = 1; row < grid->Rows() - 1; row += 2) {
      const int gap = (row / 2) % 2 == 0 ? grid->Cols() - 1 : 0;
      for (int c = 0; c < grid->Cols(); ++c)
        if (c != gap) place(c, row, false);
    }
    walker = place(0, grid->Rows() - 1, true);
  }

  world::InGameEntity* place(int col, int row, bool character) {
    auto* node = engine::Object::create(character ? "Walker" : "Rock");
    auto* entity = node->addComponent<world::InGameEntity>();
    entity->isWalkable = false;
    if (character) node->addComponent<Walker>();
    grid->PlaceInGameEntity(grid->Square(col, row), entity);
    return entity;
  }
};

void PathSearchAcrossAFullBoard(benchmark::State& state) {
  MazeBoard maze;
  world::Square* destination = maze.grid->Square(maze.grid->Cols() - 1, 0);
  std::size_t length = 0;
  for (auto _ : state) {
    world::AStarPath search(*maze.grid, maze.walker, destination, false);
    length = search.Path().size();
    benchmark::DoNotOptimize(length);
  }
  state.counters["path"] = static_cast<double>(length);
}
BENCHMARK(PathSearchAcrossAFullBoard);

// The repair's question: can the hero reach some square of the top row?
void GridCheckOfAFullBoard(benchmark::State& state) {
  MazeBoard maze;
  for (auto _ : state) {
    bool reached = false;
    for (world::Square* top : maze.grid->Row(0)) {
      world::AStarPath search(*maze.grid, maze.walker, top, true);
      if (!search.Path().empty()) {
        reached = true;
        break;
      }
    }
    benchmark::DoNotOptimize(reached);
  }
}
BENCHMARK(GridCheckOfAFullBoard);

}  // namespace
