/*
 * Sends a fixed number of mana points upwards on a new level or the default event, then has the
 * item checked if an entity answered. Upgrade and preview both add runeBonus, so they agree. The
 * wording follows the events listened to.
 */
#include "effects/vital/RestoreManaPoints.h"

#include "effects/core/EffectText.h"
#include "effects/vital/VitalRules.h"

namespace effects {

const EffectHandlers& RestoreManaPoints::Handlers() const {
  static const EffectHandlers table(Effect::Handlers(),
                                    {{"OnNewLevel", EffectHandlers::of(&RestoreManaPoints::OnNewLevel)},
                                     {"RunicUpgrade", EffectHandlers::of(&RestoreManaPoints::RunicUpgrade)}});
  return table;
}

bool RestoreManaPoints::OnNewLevel() { return Restore(); }

bool RestoreManaPoints::DefaultEffect(world::EventArgs*) { return Restore(); }

bool RestoreManaPoints::Restore() {
  // A count of 0 means that nobody answered, and the item must then not be checked.
  if (VitalRules::FireUpwards(*object(), "RestoreManaPoints", value, "") == 0) return false;
  CheckItem();
  return true;
}

bool RestoreManaPoints::RunicUpgrade() {
  value += runeBonus;
  return true;
}

std::string RestoreManaPoints::Text(const std::string& number) const {
  static const std::vector<std::string> order{"MowFinish", "OnNewLevel", "PickUpHeart"};
  return EffectText::Describe(EffectText::TriggerPhrase(listenEvents, order), "restore_mana_points_effect", {number});
}

std::string RestoreManaPoints::EffectDescription() {
  if (EffectText::UnderRandomEffect(listenEvents)) return "";
  return Text(std::to_string(value));
}

std::string RestoreManaPoints::RunicUpgradeDescription() {
  // With the defaults the preview pairs 1 with 2 and leaves value as it is.
  return Text(EffectText::RuneNumber(value, value + runeBonus));
}

}  // namespace effects
