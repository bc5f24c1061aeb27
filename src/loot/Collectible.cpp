/*
 * A "PickUp" event passes its first argument, or null without arguments, to the PickUp of the
 * concrete class, which credits the picker and destroys the object.
 */
#include "loot/Collectible.h"

#include "engine/objects/Object.h"
#include "turn/GameController.h"
#include "world/GameContext.h"
#include "world/board/InGameEntity.h"

namespace loot {

bool Collectible::OnEvent(const std::string& eventId, world::EventArgs* args) {
  if (eventId == "PickUp") PickUp(args ? args->get<world::Entity>(0) : nullptr);
  return false;
}

void SpentCollectible::PickUp(world::Entity* picker) {
  // Without a picker no event is sent, but the loot is destroyed all the same.
  if (picker) picker->FireEvent(PickUpEvent());
  object()->destroy();
}

void Diamond::PickUp(world::Entity* picker) {
  world::InGameEntity* hero = world::GameContext::instance().Hero();
  // Null is tested first, since a null picker would equal a missing hero. A refused diamond stays
  // in place.
  if (!picker || picker != hero) return;
  if (auto* controller = turn::GameController::instance()) controller->PickDiamonds(1);
  object()->destroy();
}

}  // namespace loot
