/*
 * Builds the effect text from the shown value and the translated loot kind, and has the owner
 * recheck its loots after an equip.
 */
#include "loot/modifiers/LootsMaxDecreaser.h"

#include "engine/base/TextCase.h"
#include "loot/modifiers/ModifierHelper.h"
#include "services/Lang.h"
#include "world/board/InGameEntity.h"

namespace loot {

std::string LootsMaxDecreaser::Describe(const std::string& shown) const {
  // The kind is lowercased to make the key: "Item" is looked up as "item".
  return services::Lang::Str("loots_max_decreaser_effect", {shown, services::Lang::Str(engine::lowerCaseAscii(type))});
}

bool LootsMaxDecreaser::OnOtherEvent(const std::string& eventId, world::EventArgs*) {
  if (eventId != "EquipLoot") return false;
  if (world::InGameEntity* owner = ModifierHelper::Owner(*this)) owner->FireEvent("CheckLootsNumber");
  return false;
}

}  // namespace loot
