#include "world/level/StageBuilder.h"

#include "engine/Log.h"
#include "world/GameContext.h"
#include "world/board/GridWorld.h"
#include "world/level/Level.h"

namespace world {

StageBuilder::Result StageBuilder::Build(const engine::Template& boardPrefab, Level& level, GridWorld* previous,
                                         const std::string& environment) {
  Result result;
  engine::Object* board = boardPrefab.instantiate();
  result.grid = board->getComponent<GridWorld>();
  if (!result.grid) {
    engine::Log::error(boardPrefab.source() + ": the board template has no GridWorld");
    result.grid = board->addComponent<GridWorld>();
  }
  GridWorld& grid = *result.grid;
  grid.GenerateSquares(environment);
  level.GenerateGrid(true);
  grid.GenerateWorld(&level, level.LevelElements());
  if (previous) {
    auto row = previous->Row(0);
    previous->RemoveFirstRow();
    grid.AddLastRow(row);
  }
  GameContext& context = GameContext::instance();
  result.locked = context.IsBossLevel() || context.IsAwardLevel();
  if (!result.locked) {
    grid.GenerateDirectionalSigns();
    level.PlaceBossSign(grid);
    level.SpawnCharacters(grid);
  }
  level.PlaceLoots(grid);
  level.ProcessSpecialScripts(grid);
  return result;
}

}  // namespace world
