/*
 * Gives the owner a random loot when he takes damage and a percentage roll succeeds. TakeDamage
 * makes the roll and checks the hit, then GiveLoot draws an id, creates the loot and hands it over
 * through a "PickUp" event on the owner. The single lootType string drives the draw, the carrier
 * lookup, the event name and the description, so its spelling matters.
 */
#include "effects/economy/GetLoot.h"

#include "effects/core/EffectRules.h"
#include "effects/core/EffectText.h"
#include "effects/economy/EconomyRules.h"
#include "engine/base/TextCase.h"
#include "loot/Loot.h"
#include "loot/LootCollector.h"
#include "loot/LootHelper.h"
#include "loot/LootManager.h"
#include "loot/carriers/LootCarrier.h"
#include "services/Lang.h"
#include "world/board/InGameEntity.h"
#include "world/health/DamageObject.h"

namespace effects {

bool GetLoot::TakeDamage(world::DamageObject* damage) {
  // The roll comes first, so a hit of zero damage uses one up as well.
  if (!EffectRules::Chance(probability)) return false;
  world::InGameEntity* owner = EffectRules::Owner(*object());
  if (owner && damage && damage->Amount() > 0) GiveLoot(*owner);
  return false;
}

// Every check that needs no loot object runs before NewLoot, so an early return leaves nothing
// behind. With lootType "Item" the draw uses "item", the carrier class is "ItemCarrier" and the
// event is "PickUpItem".
void GetLoot::GiveLoot(world::InGameEntity& owner) const {
  auto* manager = loot::LootManager::instance;
  auto* collector = owner.object()->getComponent<loot::LootCollector>();
  if (!manager || !collector) return;
  const std::string id = manager->RandomLootIdByType(engine::lowerCaseAscii(lootType), nullptr);
  if (id.empty()) return;
  auto* carrier = dynamic_cast<loot::LootCarrier*>(owner.object()->getComponentByClassName(lootType + "Carrier"));
  if (!carrier || !carrier->CanPickLoot()) return;
  loot::Loot* given = manager->NewLoot(id);
  if (!given) return;
  // The loot exists from here on, so a refused one must be destroyed or it would stay without a
  // bearer.
  if (!collector->IsPickable(given)) {
    given->object()->destroy();
    return;
  }
  // The improvement comes before the event, so listeners receive the loot already improved.
  loot::LootHelper::ImproveLoot(given, nullptr);
  owner.FireEvent("PickUp" + lootType, world::EventArgs(given));
  EffectRules::PlaySoundOnHeroBoard(sound, owner.CurrentSquare());
  EconomyRules::ShowBubble(&owner, given->Icon());
}

bool GetLoot::RunicUpgrade() {
  probability += runeBonus;
  return true;
}

std::string GetLoot::Describe(const std::string& written) const {
  const std::string type = lootType.empty() ? "item" : engine::lowerCaseAscii(lootType);
  return EffectText::Describe(EffectText::TriggerPhrase(listenEvents, {"TakeDamage"}), "get_loot_effect",
                              {services::Lang::Str(type), written});
}

std::string GetLoot::EffectDescription() { return Describe(std::to_string(probability)); }

std::string GetLoot::RunicUpgradeDescription() {
  return Describe(EffectText::RuneNumber(probability, probability + runeBonus));
}

const EffectHandlers& GetLoot::Handlers() const {
  static const EffectHandlers handlers(Effect::Handlers(),
                                       {{"TakeDamage", EffectHandlers::of(&GetLoot::TakeDamage)},
                                        {"RunicUpgrade", EffectHandlers::of(&GetLoot::RunicUpgrade)}});
  return handlers;
}

}  // namespace effects
