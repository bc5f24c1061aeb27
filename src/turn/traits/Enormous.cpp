/*
 * On "OnMoveFinish", sends "Destroy" to the elements on all the squares its bearer covers.
 * SpawnerHelper::Arrive fires that event too, so a newcomer also crushes what it lands on.
 */
#include "turn/traits/Enormous.h"

#include <vector>

#include "engine/objects/Handle.h"
#include "turn/traits/TraitHelpers.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace turn {

bool Enormous::OnEvent(const std::string& eventId, world::EventArgs*) {
  if (eventId == "OnMoveFinish") CrushWhatIsUnder();
  return false;
}

void Enormous::CrushWhatIsUnder() {
  world::InGameEntity* self = TraitHelpers::Self(*object());
  if (!self) return;
  // Gathered first: what a destroyed element leaves behind (a stump) is not crushed again.
  std::vector<engine::Handle<world::InGameEntity>> under;
  for (world::Square* square : self->CurrentSquares())
    if (world::InGameEntity* element = square->Element(); element && element != self) under.emplace_back(element);
  // Each handle is tested just before use, since destroying one element may already have removed a
  // later one.
  for (auto& element : under)
    if (element) element->FireEvent("Destroy", world::EventArgs(self));
}

}  // namespace turn
