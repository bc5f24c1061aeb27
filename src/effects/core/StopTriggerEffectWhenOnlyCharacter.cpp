/*
 * Tells a repeating effect whether to go on, by looking for a character other than the bearer on
 * the bearer's board.
 */
#include "effects/core/StopTriggerEffectWhenOnlyCharacter.h"

#include "effects/core/EffectRules.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"

namespace effects {

bool StopTriggerEffectWhenOnlyCharacter::ApplyEffect(const std::string& eventId, world::EventArgs*) {
  if (eventId != "ContinueTriggerEffect") return false;
  // An entity on the object itself comes first; the owner is asked only when that gives no square.
  // From then on `bearer` is the character the square came from, so the loop below leaves out the
  // right one.
  world::InGameEntity* bearer = object()->getComponent<world::InGameEntity>();
  world::Square* square = bearer ? bearer->CurrentSquare() : nullptr;
  if (!square) {
    // A carried loot stands on no square: its owner's board counts.
    bearer = EffectRules::Owner(*object());
    square = bearer ? bearer->CurrentSquare() : nullptr;
  }
  if (!square || !square->Grid()) return false;
  for (world::InGameEntity* character : square->Grid()->Characters())
    if (character != bearer) return true;
  return false;
}

}  // namespace effects
