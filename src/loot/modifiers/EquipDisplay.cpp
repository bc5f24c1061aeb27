/*
 * Plays an equip animation one unit above the modifier's object, then refreshes the owner's
 * interface.
 */
#include "loot/modifiers/EquipDisplay.h"

#include "engine/objects/Object.h"
#include "loot/Loot.h"
#include "loot/modifiers/ModifierHelper.h"
#include "world/board/InGameEntity.h"
#include "world/core/EventArgs.h"
#include "world/registry/AnimatedPrefabManager.h"

namespace loot {

void EquipDisplay::Show(const engine::Component& modifier, world::EventArgs* args, const std::string& animation) {
  const Loot* equipped = args ? args->get<Loot>(0) : nullptr;
  // Compared by pointer, so another loot with the same content does not trigger the display.
  if (!equipped || equipped != LootOf(modifier.object())) return;
  world::InGameEntity* owner = ModifierHelper::Owner(modifier);
  if (auto* animations = world::AnimatedPrefabManager::instance; animations && owner) {
    const engine::Vec3 above = modifier.object()->worldPosition() + engine::Vec3{0, 1, 0};
    animations->PlayAnimation(animation, above, owner->object(), true);
  }
  // Reached even when no animation could play; UpdateOwnerUI looks up the owner again and does
  // nothing without one.
  ModifierHelper::UpdateOwnerUI(modifier);
}

}  // namespace loot
