#include "world/level/StageBuilder.h"

#include "engine/base/Log.h"
#include "world/GameContext.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/level/Level.h"

namespace world {

namespace {

Square* FirstOnTopRow(const GridWorld& board, const InGameEntity& hero, bool (*fits)(const Square&)) {
  for (Square* square : board.Row(0))
    if (square->ColumnIndex() + hero.Size().x <= board.Cols() && fits(*square)) return square;
  return nullptr;
}

// The hero goes on with the old board's top row, which the new board takes over. One who does
// not stand on it (the catalogue's hero under a closed top row) is put there first, on the
// first open square, else on the first square without a character, so that he never goes down
// with the old board.
void BringHeroToTopRow(GridWorld& previous) {
  InGameEntity* hero = GameContext::instance().Hero();
  if (!hero || !hero->object()->isDescendantOf(previous.object())) return;
  Square* standing = hero->CurrentSquare();
  if (standing && standing->Grid() == &previous && standing->RowIndex() == 0) return;
  Square* entry = FirstOnTopRow(previous, *hero, [](const Square& s) { return s.IsWalkable(); });
  if (!entry) entry = FirstOnTopRow(previous, *hero, [](const Square& s) { return s.Character() == nullptr; });
  if (entry) {
    previous.PlaceInGameEntity(entry, hero);
    return;
  }
  engine::Log::error("The top row has no room for the hero: he leaves the old board and stands nowhere");
  for (Square* square : hero->CurrentSquares()) square->Vacate(Slot::Character, hero);
  hero->SetCurrentSquare(nullptr);
  hero->object()->setParent(nullptr, true);
}

}  // namespace

StageBuilder::Result StageBuilder::Build(const engine::Template& boardPrefab, Level& level, GridWorld* previous,
                                         const std::string& environment) {
  Result result;
  // Before the new board is made: its generation keeps clear of the hero's squares.
  if (previous) BringHeroToTopRow(*previous);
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
