/*
 * Answers the event that asks for the limit of loots of one carrier type by lowering it, and has
 * the owner check its loots on "EquipLoot".
 */
#include "loot/LootNotEquippable.h"

#include "engine/objects/Object.h"
#include "engine/base/TextCase.h"
#include "loot/Loot.h"
#include "services/Lang.h"
#include "world/board/InGameEntity.h"
#include "world/core/IntObject.h"

namespace loot {

namespace {
// Takes the carrier's limit to 0 whatever the other modifiers add.
constexpr int kBlockingMalus = -1000;
}  // namespace

bool LootNotEquippable::OnEvent(const std::string& eventId, world::EventArgs* args) {
  // For "OffHandItem" the event is "LootsNumberMaxOffHandItem", and a limit of 2 becomes -998.
  if (eventId == "LootsNumberMax" + type) {
    if (auto* value = args ? args->get<world::IntObject>(0) : nullptr) value->Add(kBlockingMalus);
  } else if (eventId == "EquipLoot") {
    Loot* loot = LootOf(object());
    if (loot && loot->Owner()) loot->Owner()->FireEvent("CheckLootsNumber");
  }
  return false;
}

std::string LootNotEquippable::EffectDescription() {
  // The language key is the type in lower case, such as "offhanditem".
  return services::Lang::Str("loot_not_equippable_effect", {services::Lang::Str(engine::lowerCaseAscii(type))});
}

}  // namespace loot
