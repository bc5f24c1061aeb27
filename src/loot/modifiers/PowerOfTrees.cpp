/*
 * Adds `boost` to a damage amount while the item's owner stands beside a listed element, and grows
 * by 1 with each rune.
 */
#include "loot/modifiers/PowerOfTrees.h"

#include "loot/modifiers/ModifierHelper.h"
#include "services/Lang.h"
#include "world/board/InGameEntity.h"
#include "world/health/DamageObject.h"

namespace loot {

bool PowerOfTrees::OnEvent(const std::string& eventId, world::EventArgs* args) {
  if (eventId == "RunicUpgrade") {
    boost += 1;
    return true;
  }
  if (eventId != "ApplyDamageBonus") return false;
  auto* damage = args ? args->get<world::DamageObject>(0) : nullptr;
  world::InGameEntity* wearer = ModifierHelper::Owner(*this);
  // An item without an owner leaves the amount as it is and reports the event as not handled.
  if (!damage || !wearer || !ModifierHelper::StandsNextTo(*wearer, elementsId)) return false;
  damage->SetAmount(damage->Amount() + boost);
  return true;
}

std::string PowerOfTrees::EffectDescription() {
  return services::Lang::Str("power_of_trees_effect", {std::to_string(boost)});
}

std::string PowerOfTrees::RunicUpgradeDescription() {
  // Must match the step in OnEvent: at boost 1 the preview shows 2.
  return services::Lang::Str("power_of_trees_effect", {ModifierHelper::Green(boost + 1)});
}

}  // namespace loot
