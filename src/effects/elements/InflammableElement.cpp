/*
 * Passes fire on to whoever could light this element. A touch is sent to the actor and a fire blow
 * to the source of the damage, and their answer becomes the result.
 */
#include "effects/elements/InflammableElement.h"

#include "effects/elements/ElementRules.h"
#include "world/board/InGameEntity.h"
#include "world/health/DamageObject.h"

namespace effects {

bool InflammableElement::OnEvent(const std::string& eventId, world::EventArgs* args) {
  if (eventId == "Interaction") return ElementRules::AskActor(*this, "InteractionIgniteElement", args);
  if (eventId == "TakeDamage") return FireBlow(args);
  return false;
}

bool InflammableElement::FireBlow(world::EventArgs* args) {
  auto* damage = args && !args->empty() ? args->get<world::DamageObject>(0) : nullptr;
  // Damage of another type is left unanswered here.
  if (!damage || !damage->IsType("Fire")) return false;
  world::InGameEntity* source = damage->Source();
  world::InGameEntity* element = ElementRules::Element(*this);
  if (!source || !element) return false;
  return source->FireEvent("IgniteElement", world::EventArgs(source, element));
}

}  // namespace effects
