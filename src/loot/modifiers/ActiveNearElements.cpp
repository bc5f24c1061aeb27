/*
 * Switches an object on or off at action starts and turn ends, by whether the bearer stands next
 * to a listed entity.
 */
#include "loot/modifiers/ActiveNearElements.h"

#include "engine/objects/Object.h"
#include "loot/LootHelper.h"
#include "loot/modifiers/ModifierHelper.h"
#include "world/board/InGameEntity.h"

namespace loot {

bool ActiveNearElements::OnEvent(const std::string& eventId, world::EventArgs*) {
  if (eventId != "ActionStart" && eventId != "TurnEnd") return false;
  engine::Object* shown = gameObjectToActivate.get();
  if (!shown) return false;
  const world::InGameEntity* bearer = LootHelper::RealActor(object());
  // Without a bearer the object is hidden rather than left as it was.
  shown->setActive(bearer && ModifierHelper::StandsNextTo(*bearer, elementsId));
  return false;
}

}  // namespace loot
