#pragma once
#include "engine/objects/Object.h"
#include "world/board/GridWorld.h"

namespace testsupport {

// A bare forest board of cols x rows for fixtures, with its bottom row laid unless asked not to.
inline world::GridWorld* ForestBoard(int cols, int rows, bool bottomRow = true) {
  auto* grid = engine::Object::create("Board")->addComponent<world::GridWorld>();
  grid->SetCols(cols);
  grid->SetRows(rows);
  grid->GenerateSquares("Forest");
  if (bottomRow) {
    for (int c = 0; c < cols; ++c) grid->CreateSquare(rows - 1, c, "Forest");
    grid->UpdateSquares();
  }
  return grid;
}

}  // namespace testsupport
