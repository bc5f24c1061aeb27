/*
 * Answers one value query by adding Change() to the answer object, and moves `value` by RuneStep()
 * on each rune.
 */
#include "loot/modifiers/ValueQueryModifier.h"

#include "loot/modifiers/ModifierHelper.h"
#include "world/core/IntObject.h"

namespace loot {

bool ValueQueryModifier::OnEvent(const std::string& eventId, world::EventArgs* args) {
  if (eventId == QueryId()) {
    if (auto* answer = args ? args->get<world::IntObject>(0) : nullptr) answer->Add(Change());
    // Not reported as handled even though the answer changed: the result travels in the IntObject.
    return false;
  }
  if (eventId == "RunicUpgrade") {
    const auto step = RuneStep();
    if (!step) return false;
    value += *step;
    if (RuneUpdatesUI()) ModifierHelper::UpdateOwnerUI(*this);
    return true;
  }
  return OnOtherEvent(eventId, args);
}

std::string ValueQueryModifier::RunicUpgradeDescription() {
  const auto step = RuneStep();
  return step ? Describe(ModifierHelper::Green(Shown(value + *step))) : "";
}

}  // namespace loot
