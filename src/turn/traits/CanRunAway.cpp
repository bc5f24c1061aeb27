/*
 * At "TurnEnd", takes a bearer standing on the main grid's row 0 out of play, then fades it out.
 * RunAway removes it from the characters' list and from its squares at once. The FadeAway routine
 * handles what takes time: the opacity, the turn lock and, last, the destruction of the object.
 */
#include "turn/traits/CanRunAway.h"

#include "engine/drawing/SpriteRenderer.h"
#include "engine/objects/Object.h"
#include "turn/TurnContext.h"
#include "turn/characters/CharactersManager.h"
#include "turn/traits/TraitHelpers.h"
#include "world/GameContext.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/registry/BoardVisibility.h"

namespace turn {

bool CanRunAway::OnEvent(const std::string& eventId, world::EventArgs*) {
  // Without the leaving_ test, another "TurnEnd" during the fade would start a second one.
  if (eventId == "TurnEnd" && !leaving_ && StandsOnTopOfTheStage()) RunAway();
  return false;
}

// Parallel worlds have a top row too, but no way out over it.
bool CanRunAway::StandsOnTopOfTheStage() const {
  world::InGameEntity* self = TraitHelpers::Self(*object());
  if (!self || self == world::GameContext::instance().Hero()) return false;
  world::Square* square = self->CurrentSquare();
  // The grid is tested for null on its own, since a square with no grid would otherwise match a
  // main grid that is null too.
  return square && square->RowIndex() == 0 && square->Grid() &&
         square->Grid() == TurnContext::instance().MainGrid();
}

void CanRunAway::RunAway() {
  leaving_ = true;
  world::InGameEntity* self = TraitHelpers::Self(*object());
  TraitHelpers::SpeakOver(self, bubbleIcon);
  if (!runAwaySound.id.empty() && world::StandsOnHeroBoard(object())) world::GameContext::instance().PlaySingle(runAwaySound);
  if (auto* characters = CharactersManager::instance) characters->RemoveIACharacter(self);
  // Off every square it covers, not just the first: nothing may walk into, or strike, one
  // who has gone.
  for (world::Square* square : self->CurrentSquares()) square->Vacate(world::Slot::Character, self);
  startRoutine(FadeAway());
}

void CanRunAway::SetOpacity(float alpha) {
  for (auto* sprite : object()->getComponentsInChildren<engine::SpriteRenderer>(true)) sprite->setAlpha(alpha);
}

engine::Routine CanRunAway::FadeAway() {
  world::InGameEntity* self = TraitHelpers::Self(*object());
  self->LockTurn();
  for (int frame = 0; frame < kFadeFrames; ++frame) {
    // Frame 0 is fully opaque and frame 66, the last, is at 1 - 0.99 = 0.01.
    SetOpacity(1.0f - kFadeStep * static_cast<float>(frame));
    co_await engine::NextFrame{};
  }
  // Looked up again because frames have passed since the first lookup and the entity may no longer
  // be there.
  if (world::InGameEntity* still = TraitHelpers::Self(*object())) still->UnlockTurn();
  object()->destroy();
}

}  // namespace turn
