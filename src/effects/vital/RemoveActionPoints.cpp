/*
 * Rolls a chance on a blow and, when it succeeds, fires an event that takes action points from the
 * target. Item and spell are checked only once the target has answered that event. The upgrade and
 * its preview both use kRuneStep, so they agree on the new chance.
 */
#include "effects/vital/RemoveActionPoints.h"

#include "effects/core/EffectRules.h"
#include "effects/core/EffectText.h"
#include "effects/vital/VitalRules.h"
#include "services/Lang.h"
#include "world/board/InGameEntity.h"
#include "world/health/IsAlive.h"

namespace effects {

const EffectHandlers& RemoveActionPoints::Handlers() const {
  static const EffectHandlers table(Effect::Handlers(),
                                    {{"AttackEffect", EffectHandlers::of(&RemoveActionPoints::AttackEffect)},
                                     {"RunicUpgrade", EffectHandlers::of(&RemoveActionPoints::RunicUpgrade)}});
  return table;
}

bool RemoveActionPoints::AttackEffect(world::InGameEntity*, world::InGameEntity* target) {
  if (!target) {
    ReportArgumentError(*this, "AttackEffect", "without a target");
    return false;
  }
  if (!EffectRules::Chance(probability)) return false;
  // An unanswered event ends here, so CheckItem and CheckSpell are not reached for a blow that
  // took nothing.
  if (!target->FireEvent("RemoveActionPoints", world::EventArgs(actionPoints))) return false;
  auto* alive = target->object()->getComponent<world::IsAlive>();
  // A target without IsAlive or with no health left gets no particles, yet the blow still counts
  // and goes on to the checks below.
  if (alive && alive->Health() > 0) VitalRules::Emit(animationPrefab, *target->object(), 1);
  CheckItem();
  CheckSpell();
  return true;
}

bool RemoveActionPoints::RunicUpgrade() {
  probability += kRuneStep;
  return true;
}

std::string RemoveActionPoints::EffectDescription() {
  return services::Lang::Str("remove_action_points_effect", {std::to_string(probability), std::to_string(actionPoints)});
}

std::string RemoveActionPoints::RunicUpgradeDescription() {
  // With the default chance of 10 the preview pairs 10 with 12; probability itself is not changed.
  return services::Lang::Str("remove_action_points_effect",
                             {EffectText::RuneNumber(probability, probability + kRuneStep), std::to_string(actionPoints)});
}

}  // namespace effects
