/*
 * Adds the bonus to each damage object that the subclass's Applies accepts, and raises it by
 * `runeBonus` per rune.
 */
#include "loot/modifiers/RunicAttackBonus.h"

#include "loot/modifiers/ModifierHelper.h"
#include "world/health/DamageObject.h"

namespace loot {

bool RunicAttackBonus::OnEvent(const std::string& eventId, world::EventArgs* args) {
  if (eventId == "RunicUpgrade") {
    bonus += runeBonus;
    return true;
  }
  if (eventId != "ApplyDamageBonus") return false;
  auto* damage = args ? args->get<world::DamageObject>(0) : nullptr;
  if (!damage || !Applies(*damage)) return false;
  damage->SetAmount(damage->Amount() + bonus);
  return true;
}

// Shows the value the next rune will set: 1 + 1 previews as 2.
std::string RunicAttackBonus::RunicUpgradeDescription() { return Describe(ModifierHelper::Green(bonus + runeBonus)); }

}  // namespace loot
