/*
 * Turns a chosen square into an "Unlock" event for the locked element on it. A bored character's
 * proposal goes through the tool's selector, while a finished selection arrives as
 * "KeySquareSelected" with the square and a tool's instance id. The lock itself decides whether it
 * opens.
 */
#include "effects/elements/Unlock.h"

#include "effects/core/EffectRules.h"
#include "effects/elements/ElementRules.h"
#include "effects/elements/LockedElement.h"
#include "services/Lang.h"
#include "turn/ai/WeightedActionList.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace effects {

bool Unlock::OnEvent(const std::string& eventId, world::EventArgs* args) {
  if (eventId == "BoringAction" && args && args->size() >= 2)
    return ElementRules::ProposeAimed(args->get<turn::WeightedActionList>(0), args->get<world::InGameEntity>(1), *object(),
                                      kBoredPriority);
  if (eventId != "KeySquareSelected" || !args || args->size() < 2) return false;
  const auto id = args->instanceId(1);
  // The event names the tool it is meant for, so a key ignores a selection made with another one.
  if (!id || !EffectRules::IsOwnInstance(*object(), world::InstanceIdArg{*id})) return false;
  return UnlockSquare(args->get<world::Square>(0));
}

bool Unlock::UnlockSquare(world::Square* square) {
  world::InGameEntity* owner = EffectRules::Owner(*object());
  world::InGameEntity* element = square ? square->Element() : nullptr;
  // Checked before anything is fired: a square without a locked element makes no sound and sends
  // no follow-up event.
  if (!owner || !element || !element->object()->getComponent<LockedElement>()) return false;
  element->FireEvent("Unlock", world::EventArgs(owner));
  EffectRules::PlaySoundOnHeroBoard(unlockSound, owner->CurrentSquare());
  if (!afterUnlockEvent.empty()) {
    // The follow-up event goes to the key's own object and carries its instance id, so listeners
    // can tell which key was used.
    world::EventArgs own(world::InstanceIdArg{object()->instanceId()});
    world::FireEventOn(object(), afterUnlockEvent, &own);
  }
  return true;
}

std::string Unlock::EffectDescription() { return services::Lang::Str("unlock_effect"); }

}  // namespace effects
