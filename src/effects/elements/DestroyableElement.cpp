#include "effects/elements/DestroyableElement.h"

#include "world/board/InGameEntity.h"

namespace effects {

bool DestroyableElement::OnEvent(const std::string& eventId, world::EventArgs*) {
  if (eventId != "Destroy" || beingDestroyed_) return false;
  auto* element = getComponent<world::InGameEntity>();
  if (!element) return false;
  beingDestroyed_ = true;
  element->Destroy();
  return true;
}

}  // namespace effects
