/*
 * Draws one name from `effects`, finds the component of that class on the same object and sends it
 * `randomEventId`. The triggering event and the BoringAction proposal of a computer character both
 * end in Choose. If the drawn component is missing or does not answer, the player sees a "no
 * effect" text and the use is still charged.
 */
#include "effects/core/RandomEffect.h"

#include "effects/core/EffectRules.h"
#include "engine/objects/ComponentRegistry.h"
#include "turn/ai/WeightedActionList.h"
#include "world/board/InGameEntity.h"
#include "engine/objects/Object.h"
#include "engine/time/Random.h"
#include "services/Lang.h"
#include "world/health/HealthHooks.h"

namespace effects {

const EffectHandlers& RandomEffect::Handlers() const {
  static const EffectHandlers table(Effect::Handlers(), {{"BoringAction", EffectHandlers::of(&RandomEffect::BoringAction)}});
  return table;
}

bool RandomEffect::DefaultEffect(world::EventArgs*) { return Choose(); }

bool RandomEffect::BoringAction(turn::WeightedActionList* list, world::InGameEntity*) {
  // About three calls in ten add a proposal. The draw of the effect itself waits until the
  // proposal is carried out, and the handle makes it fail if this component is gone by then.
  if (!EffectRules::Chance(30)) return false;
  return EffectRules::Propose(list, 50, [self = engine::Handle<RandomEffect>(this)] { return self && self->Choose(); });
}

bool RandomEffect::Choose() {
  if (effects.empty()) {
    ReportArgumentError(*this, randomEventId, "has no effects to choose from");
    return false;
  }
  // The upper bound is exclusive, so three names give an index of 0 to 2. A name listed twice is
  // twice as likely to be drawn.
  int index = engine::Random::shared().range(0, static_cast<int>(effects.size()));
  world::GameComponent* chosen = Choice(effects[index]);
  if (!chosen) {
    ReportArgumentError(*this, randomEventId, "names \"" + effects[index] + "\", which is not on its object");
  } else {
    world::EventArgs none;
    // An answered choice returns before CheckItem and CheckSpell, which leaves the charge to the
    // chosen effect; CreateLoot, for one, makes both calls itself.
    if (chosen->OnEvent(randomEventId, &none)) return true;
  }
  ShowNoEffect();
  CheckItem();
  CheckSpell();
  return true;
}

world::GameComponent* RandomEffect::Choice(const std::string& className) const {
  const auto& registry = engine::ComponentRegistry::instance();
  for (const auto& component : object()->components()) {
    // Skipping this component keeps a list that names its own class from making it choose itself
    // without end.
    if (component.get() == this || registry.nameOf(*component) != className) continue;
    return dynamic_cast<world::GameComponent*>(component.get());
  }
  return nullptr;
}

void RandomEffect::ShowNoEffect() const {
  // The hook may be unset, in which case no text appears.
  auto& show = world::HealthHooks::instance().showFloatingText;
  if (show) show(services::Lang::Str("no_effect"), object()->worldPosition(), world::Rgba32{255, 235, 4, 255}, 1.0f);
}

std::string RandomEffect::EffectDescription() { return services::Lang::Str("random_effect"); }

}  // namespace effects
