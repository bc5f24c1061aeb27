/*
 * Sends a fixed number of health points upwards on a new level, on the default event or when a
 * computer character carries out the proposed action. These ways meet in Heal, which tells whether
 * any entity answered. The text is built from the events the effect listens to, so two pieces of
 * loot with the same class can describe themselves differently.
 */
#include "effects/vital/RestoreHealthPoints.h"

#include "effects/core/EffectText.h"
#include "effects/vital/VitalRules.h"
#include "turn/ai/WeightedActionList.h"
#include "world/board/InGameEntity.h"

namespace effects {

const EffectHandlers& RestoreHealthPoints::Handlers() const {
  static const EffectHandlers table(Effect::Handlers(),
                                    {{"OnNewLevel", EffectHandlers::of(&RestoreHealthPoints::OnNewLevel)},
                                     {"DefenseAction", EffectHandlers::of(&RestoreHealthPoints::DefenseAction)},
                                     {"BoringAction", EffectHandlers::of(&RestoreHealthPoints::BoringAction)},
                                     {"RunicUpgrade", EffectHandlers::of(&RestoreHealthPoints::RunicUpgrade)}});
  return table;
}

bool RestoreHealthPoints::OnNewLevel() { return Heal(); }

bool RestoreHealthPoints::DefaultEffect(world::EventArgs*) { return Heal(); }

bool RestoreHealthPoints::Heal() {
  return VitalRules::FireUpwardsAndPay(*this, "RestoreHealthPoints", value, particlesPrefab);
}

bool RestoreHealthPoints::DefenseAction(turn::WeightedActionList* list) { return Propose(list); }

bool RestoreHealthPoints::BoringAction(turn::WeightedActionList* list, world::InGameEntity*) { return Propose(list); }

bool RestoreHealthPoints::Propose(turn::WeightedActionList* list) {
  // Health is weighed now, but Heal runs only if the action is carried out; the handle covers an
  // effect that is gone by then.
  engine::Handle<RestoreHealthPoints> self(this);
  return VitalRules::ProposeByMissingHealth(*object(), list, [self] { return self && self->Heal(); });
}

bool RestoreHealthPoints::RunicUpgrade() {
  // The step of 1 is written out here and again in RunicUpgradeDescription. Change both together,
  // or the preview promises another number than the rune gives.
  value += 1;
  return true;
}

std::string RestoreHealthPoints::Text(const std::string& number) const {
  // Of these names only OnNewLevel has an entry in the table above; the others appear here just
  // for the wording.
  static const std::vector<std::string> order{"OnNewLevel", "PickUpMana", "PickUpHeart", "ApplyDamageEffect"};
  return EffectText::Describe(EffectText::TriggerPhrase(listenEvents, order), "restore_health_points_effect", {number});
}

std::string RestoreHealthPoints::EffectDescription() {
  // Under a random effect this returns an empty text instead of a description of its own.
  if (EffectText::UnderRandomEffect(listenEvents)) return "";
  return Text(std::to_string(value));
}

std::string RestoreHealthPoints::RunicUpgradeDescription() { return Text(EffectText::RuneNumber(value, value + 1)); }

}  // namespace effects
