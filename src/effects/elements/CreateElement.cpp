/*
 * Rolls for a new element where a crushable one was just destroyed, and lets a rune raise the
 * odds. ApplyEffect sorts the two events by name and leaves any other unhandled.
 */
#include "effects/elements/CreateElement.h"

#include "effects/core/EffectRules.h"
#include "effects/core/EffectText.h"
#include "effects/elements/CrushableElement.h"
#include "services/Lang.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace effects {

bool CreateElement::ApplyEffect(const std::string& eventId, world::EventArgs* args) {
  if (eventId == "RunicUpgrade") {
    probability += runeBonus;
    return true;
  }
  if (eventId == "DestructionFinish") return DestructionFinish(args);
  return false;
}

bool CreateElement::DestructionFinish(world::EventArgs* args) {
  world::InGameEntity* crushed = args && !args->empty() ? args->get<world::InGameEntity>(0) : nullptr;
  if (!crushed || !crushed->object()->getComponent<CrushableElement>()) return false;
  world::Square* square = crushed->CurrentSquare();
  if (!square || !square->Grid() || square->Loot()) return false;
  // The crushed element may still be registered on its square, so it doesn't count as an occupant;
  // a different element does.
  if (square->Element() && square->Element() != crushed) return false;
  // The roll comes after the checks on the square, and true is returned only if an element was
  // really placed.
  if (!EffectRules::Chance(probability)) return false;
  return square->Grid()->PlaceElement(square, elementId) != nullptr;
}

std::string CreateElement::EffectDescription() {
  return Described() ? services::Lang::Str("create_element_effect", {std::to_string(probability)}) : "";
}

std::string CreateElement::RunicUpgradeDescription() {
  if (!Described()) return "";
  // With the defaults, the preview goes from 10 to 20.
  return services::Lang::Str("create_element_effect", {EffectText::RuneNumber(probability, probability + runeBonus)});
}

}  // namespace effects
