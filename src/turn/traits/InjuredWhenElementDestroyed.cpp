/*
 * When "ElementDestroyed" names an element whose id is listed in elementsId, deals the bearer
 * magical damage of the configured value, with the destroyer as its source.
 */
#include "turn/traits/InjuredWhenElementDestroyed.h"

#include <algorithm>

#include "turn/traits/TraitHelpers.h"
#include "world/board/InGameEntity.h"
#include "world/health/DamageObject.h"

namespace turn {

bool InjuredWhenElementDestroyed::OnEvent(const std::string& eventId, world::EventArgs* args) {
  if (eventId != "ElementDestroyed" || !args || args->size() < 2) return false;
  auto* destroyer = args->get<world::InGameEntity>(0);
  auto* element = args->get<world::InGameEntity>(1);
  world::InGameEntity* self = TraitHelpers::Self(*object());
  // An empty elementsId matches nothing, so a bearer with no ids set is never hurt.
  if (!element || !self || std::find(elementsId.begin(), elementsId.end(), element->Id()) == elementsId.end())
    return false;
  world::DamageObject::Create(destroyer, value, "Magical")->ApplyDamage(self);
  return false;
}

}  // namespace turn
