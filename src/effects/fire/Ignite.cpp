/*
 * Sets a flammable element burning by adding a BurnState to it. A request naming the element and a
 * finished selection of a square both end in SetOnFire, which holds the rules for what may burn.
 * The bored proposal is an aimed one, so it depends on the tool's selector and not on adjacency.
 */
#include "effects/fire/Ignite.h"

#include "effects/core/EffectRules.h"
#include "effects/elements/ElementRules.h"
#include "effects/elements/InflammableElement.h"
#include "effects/states/BurnState.h"
#include "services/Lang.h"
#include "turn/ai/WeightedActionList.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace effects {

const EffectHandlers& Ignite::Handlers() const {
  // Built on first use and then shared, starting from the handlers of Effect and adding these two.
  static const EffectHandlers table(Effect::Handlers(), {{"IgniteElement", EffectHandlers::of(&Ignite::IgniteElement)},
                                                         {"BoringAction", EffectHandlers::of(&Ignite::BoringAction)}});
  return table;
}

bool Ignite::SetOnFire(world::InGameEntity* element) {
  auto* flammable = element ? element->object()->getComponent<InflammableElement>() : nullptr;
  if (!flammable) return false;
  // An element already alight counts as a success but gets no second BurnState, so its fire is not
  // started again.
  if (element->object()->getComponent<BurnState>()) return true;
  auto* fire = State::Add<BurnState>(*element->object());
  // The flames object may be absent, and the element burns all the same. Only x and y are set; the
  // depth keeps its value.
  if (engine::Object* flames = fire->ParticlesGamesObject()) {
    flames->localPosition.x = flammable->FirePosition().x;
    flames->localPosition.y = flammable->FirePosition().y;
  }
  return true;
}

bool Ignite::IgniteElement(world::InGameEntity*, world::InGameEntity* element) { return SetOnFire(element); }

bool Ignite::DefaultEffect(world::EventArgs* args) {
  // Exactly two arguments are expected, the square and the tool's instance id; any other count is
  // not a finished selection.
  if (!args || args->size() != 2) return false;
  const auto id = args->instanceId(1);
  if (!id || !EffectRules::IsOwnInstance(*object(), world::InstanceIdArg{*id})) return false;
  world::Square* square = args->get<world::Square>(0);
  world::InGameEntity* actor = EffectRules::OwnerOrSelf(*object());
  if (!square || !square->Element() || !actor) return false;
  // The follow-up event depends on this: something that cannot burn stops here, while an element
  // already burning still lets the event go out.
  if (!SetOnFire(square->Element())) return false;
  if (!afterIgniteEvent.empty()) actor->FireEvent(afterIgniteEvent, world::EventArgs(world::InstanceIdArg{*id}));
  return true;
}

bool Ignite::BoringAction(turn::WeightedActionList* list, world::InGameEntity* actor) {
  return ElementRules::ProposeAimed(list, actor, *object(), kBoredPriority);
}

std::string Ignite::EffectDescription() { return services::Lang::Str("ignite_effect"); }

}  // namespace effects
