/*
 * Creates all squares before UpdateSquares runs once over the full board, and places the tokens
 * before any alteration.
 */
#include "world/portal/ParallelGridWorld.h"

#include "world/GameContext.h"

namespace world {

void ParallelGridWorld::GenerateSquares(const std::string& environment) {
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < cols; ++col) CreateSquare(row, col, environment);
  UpdateSquares();
}

void ParallelGridWorld::GenerateWorld(Level* level, const std::vector<std::string>& elements) {
  PlaceTokens(elements);
  GameContext& context = GameContext::instance();
  if (!context.IsBossLevel() && !context.IsAwardLevel()) context.AlterateGrid(level, *this);
}

// A null grid gives 0 too, because the cast of a null pointer stays null.
int BoardDepth(const GridWorld* grid) {
  auto* world = dynamic_cast<const ParallelGridWorld*>(grid);
  return world ? world->Depth() : 0;
}

}  // namespace world
