/*
 * Sends an IncreaseHealthMax event carrying the value through VitalRules, then plays the feedback
 * above the owner. Using the item, a listed event and an accepted computer proposal all end in
 * Increase, so they share the same payment and the same answer. Propose does not raise anything
 * itself; it only hands over a callback.
 */
#include "effects/vital/IncreaseHealthMax.h"

#include "effects/core/EffectText.h"
#include "effects/vital/VitalRules.h"
#include "services/Lang.h"
#include "turn/ai/WeightedActionList.h"
#include "world/board/InGameEntity.h"

namespace effects {

namespace {
constexpr int kPriority = 30;
}

const EffectHandlers& IncreaseHealthMax::Handlers() const {
  static const EffectHandlers table(Effect::Handlers(),
                                    {{"UseItem", EffectHandlers::of(&IncreaseHealthMax::UseItem)},
                                     {"DefenseAction", EffectHandlers::of(&IncreaseHealthMax::DefenseAction)},
                                     {"BoringAction", EffectHandlers::of(&IncreaseHealthMax::BoringAction)}});
  return table;
}

bool IncreaseHealthMax::UseItem() { return Increase(); }

bool IncreaseHealthMax::DefaultEffect(world::EventArgs*) { return Increase(); }

bool IncreaseHealthMax::Increase() {
  // A refusal ends here, so no feedback plays for a raise that did not happen.
  if (!VitalRules::FireUpwardsAndPay(*this, "IncreaseHealthMax", value, "")) return false;
  VitalRules::PlayAboveOwner(*object(), "HealthMaxIncrease");
  return true;
}

bool IncreaseHealthMax::DefenseAction(turn::WeightedActionList* list) { return Propose(list); }

bool IncreaseHealthMax::BoringAction(turn::WeightedActionList* list, world::InGameEntity*) { return Propose(list); }

bool IncreaseHealthMax::Propose(turn::WeightedActionList* list) {
  // The callback may run later than this call, so it holds a handle and answers false if the
  // component has gone by then.
  engine::Handle<IncreaseHealthMax> self(this);
  return VitalRules::ProposeWithHealth(*object(), list, kPriority, [self] { return self && self->Increase(); });
}

std::string IncreaseHealthMax::EffectDescription() {
  // Stays empty under a random effect, so no line of its own is added there.
  if (EffectText::UnderRandomEffect(listenEvents)) return "";
  return services::Lang::Str("increase_health_max_effect", {std::to_string(value)});
}

}  // namespace effects
