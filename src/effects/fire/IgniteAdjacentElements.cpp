/*
 * Spreads fire by collecting the flammable elements around a point and sending "IgniteElement" for
 * those that catch. The event is fired on the projectile's actor in one case and on the destroyed
 * element itself in the other, so the lighting is left to whatever listens there. Both handlers
 * report whether at least one of these events was answered.
 */
#include "effects/fire/IgniteAdjacentElements.h"

#include "effects/core/EffectRules.h"
#include "effects/elements/ElementRules.h"
#include "effects/elements/InflammableElement.h"
#include "engine/time/Random.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace effects {

const EffectHandlers& IgniteAdjacentElements::Handlers() const {
  static const EffectHandlers table(
      Effect::Handlers(), {{"ProjectileDamage", EffectHandlers::of(&IgniteAdjacentElements::ProjectileDamage)},
                           {"Destroy", EffectHandlers::of(&IgniteAdjacentElements::Destroy)}});
  return table;
}

std::vector<world::InGameEntity*> IgniteAdjacentElements::FlammableAround(const world::InGameEntity* entity) {
  std::vector<world::InGameEntity*> found;
  // A null centre gives an empty list; Destroy relies on this, since its loop body then never
  // touches a null self.
  if (!entity) return found;
  for (world::Square* square : entity->DiagonalAndAdjacentSquares())
    if (world::InGameEntity* element = square->Element(); element && element->object()->getComponent<InflammableElement>())
      found.push_back(element);
  return found;
}

bool IgniteAdjacentElements::Catches(const world::InGameEntity* element) {
  // The comparison is strict: with resistance 30 a draw of 30 fails and 31 catches.
  const int draw = engine::Random::shared().range(0, 100);
  return element->object()->getComponent<InflammableElement>()->FireResistance() < draw;
}

bool IgniteAdjacentElements::ProjectileDamage(world::InGameEntity* actor, world::InGameEntity* target,
                                              world::InstanceIdArg id) {
  if (!EffectRules::IsOwnInstance(*object(), id) || !actor) return false;
  bool answered = false;
  // FireEvent stands left of the || so that a first success does not short-circuit the remaining
  // elements out of their event.
  for (world::InGameEntity* element : FlammableAround(target))
    if (forceFire || Catches(element))
      answered = actor->FireEvent("IgniteElement", world::EventArgs(actor, element)) || answered;
  return answered;
}

bool IgniteAdjacentElements::Destroy(world::InGameEntity*) {
  world::InGameEntity* self = ElementRules::Element(*this);
  bool answered = false;
  for (world::InGameEntity* element : FlammableAround(self))
    if (Catches(element)) answered = self->FireEvent("IgniteElement", world::EventArgs(self, element)) || answered;
  return answered;
}

}  // namespace effects
