/*
 * Holds the checks and the delayed last step that Portal and Exit share.
 */
#include "world/portal/Passage.h"

#include "engine/base/ScopeExit.h"

#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace world {

bool OtherCharacterOn(const Square& square, const InGameEntity& actor) {
  const InGameEntity* character = square.Character();
  return character && character != &actor;
}

// The footprint extends right and down from the square: an actor of size 2 by 1 at column 3, row 4
// also needs column 4 of row 4. Squares he already covers do not count against him.
bool RoomFor(const Square& square, const InGameEntity& actor) {
  GridWorld* grid = square.Grid();
  if (!grid) return false;
  for (int i = 0; i < actor.Size().x; ++i)
    for (int j = 0; j < actor.Size().y; ++j) {
      const Square* covered = grid->Square(square.ColumnIndex() + i, square.RowIndex() + j);
      if (!covered || OtherCharacterOn(*covered, actor)) return false;
      const InGameEntity* element = covered->Element();
      if (element && !element->IsWalkable()) return false;
    }
  return true;
}

// Handles, not pointers, cross the wait, since the actor or the square may be destroyed during it;
// then the interaction is skipped.
engine::Routine ArriveAndInteract(engine::Handle<InGameEntity> actor, engine::Handle<Square> square, double delay) {
  if (InGameEntity* a = actor.get()) a->LockTurn();
  engine::ScopeExit unlock([actor] {
    if (InGameEntity* a = actor.get()) a->UnlockTurn();
  });
  co_await engine::WaitSeconds{delay};
  if (InGameEntity* a = actor.get())
    if (Square* s = square.get()) s->Interact(a);
}

}  // namespace world
