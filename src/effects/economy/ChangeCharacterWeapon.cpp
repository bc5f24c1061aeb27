/*
 * Swaps the bearer's weapon for a different one from the loot catalogue. Change picks the id,
 * creates the loot, hands it over through the "ReplaceWeapon" event and then raises it to
 * `weaponLevel`. Runic upgrades only raise that number, so they show at the next swap and not on
 * the weapon in hand.
 */
#include "effects/economy/ChangeCharacterWeapon.h"

#include "effects/core/EffectRules.h"
#include "effects/core/EffectText.h"
#include "effects/economy/EconomyRules.h"
#include "effects/vital/VitalRules.h"
#include "loot/Loot.h"
#include "loot/LootHelper.h"
#include "loot/LootManager.h"
#include "loot/carriers/DefaultLootCarrier.h"
#include "services/Lang.h"
#include "world/board/InGameEntity.h"

namespace effects {

bool ChangeCharacterWeapon::DefaultEffect(world::EventArgs*) { return Change(); }

bool ChangeCharacterWeapon::Change() {
  world::InGameEntity* target = EffectRules::OwnerOrSelf(*object());
  auto* carrier = target ? target->object()->getComponent<loot::WeaponCarrier>() : nullptr;
  auto* manager = loot::LootManager::instance;
  // A missing target or carrier gives an empty list, so the single test below also covers a bearer
  // without a weapon. Only the first weapon held is compared and replaced.
  const auto held = carrier ? carrier->Loots() : std::vector<loot::Loot*>{};
  if (held.empty() || !manager) return false;
  const std::string id = OtherWeaponId(*manager, *held.front());
  if (id.empty()) return false;
  // The particles are placed at the old weapon's object, so this has to come before the event that
  // replaces it.
  VitalRules::Emit(particlesPrefab, *held.front()->object());
  loot::Loot* weapon = manager->NewLoot(id);
  if (!weapon) return false;
  target->FireEvent("ReplaceWeapon", world::EventArgs(weapon));
  loot::LootHelper::ImproveToLevel(weapon, weaponLevel);
  CheckItem();
  return true;
}

// Draws until an id is non-empty, differs from the held one and is not of UNAVAILABLE rarity. If
// the held loot has no entity, its id is empty and only the other two conditions sort out draws.
std::string ChangeCharacterWeapon::OtherWeaponId(const loot::LootManager& manager, const loot::Loot& held) {
  const world::InGameEntity* heldEntity = held.Entity();
  const std::string heldId = heldEntity ? heldEntity->Id() : std::string();
  std::string id;
  // With no other available weapon in the catalogue, the draws would never end.
  const bool found = EconomyRules::Retry([&] {
    id = manager.RandomLootIdByType("weapon", nullptr);
    return !id.empty() && id != heldId && manager.TemplateRarity(id) != world::RarityLevel::UNAVAILABLE;
  });
  // After a failed Retry, `id` still holds the last rejected draw, possibly the held weapon
  // itself, so it must not be returned.
  return found ? id : std::string();
}

bool ChangeCharacterWeapon::RunicUpgrade() {
  weaponLevel += runeBonus;
  return true;
}

// Only an effect listening to "OnNewLevel" has a description, because the opening phrase is fixed
// to the start of a stage.
std::string ChangeCharacterWeapon::Describe(const std::string& level) const {
  if (!Listens("OnNewLevel")) return "";
  return EffectText::Describe(services::Lang::Str("at_the_start_of_each_stage"), "change_character_weapon_effect",
                              {level});
}

std::string ChangeCharacterWeapon::EffectDescription() { return Describe(std::to_string(weaponLevel)); }

// Uses the same sum as RunicUpgrade: level 1 with bonus 1 previews a coloured 2, while a bonus of
// 0 leaves the number plain.
std::string ChangeCharacterWeapon::RunicUpgradeDescription() {
  return Describe(EffectText::RuneNumber(weaponLevel, weaponLevel + runeBonus));
}

const EffectHandlers& ChangeCharacterWeapon::Handlers() const {
  static const EffectHandlers handlers(Effect::Handlers(),
                                       {{"RunicUpgrade", EffectHandlers::of(&ChangeCharacterWeapon::RunicUpgrade)}});
  return handlers;
}

}  // namespace effects
