/*
 * Connects the decision screens to the menu manager and to the game's hooks. Registration makes
 * their components known by name and gives the manager a way to open each screen. The two loot
 * screens bring preview functions, because they need loot to show something. The hooks pass the
 * game's question to a screen's Show and hand back its result, so the asker learns whether the
 * question was put.
 */
#include "interface/decisions/DecisionScreens.h"

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Object.h"
#include "interface/MenuManager.h"
#include "interface/decisions/DecisionSupport.h"
#include "interface/decisions/DoorPopupMenu.h"
#include "interface/decisions/LootChoiceMenu.h"
#include "interface/decisions/RuneUpgradeMenu.h"
#include "loot/Loot.h"
#include "loot/LootManager.h"
#include "loot/LootScreens.h"
#include "loot/Rune.h"
#include "loot/carriers/DefaultLootCarrier.h"
#include "turn/InterfaceHooks.h"
#include "world/board/InGameEntity.h"

namespace interface {

namespace {

// A loot of the kind from the catalogue, other than `besides`, lying nowhere and unseen; null
// when the catalogue has none.
loot::Loot* CatalogueLoot(const std::string& kind, const std::string& besides) {
  loot::LootManager* manager = loot::LootManager::instance;
  const auto* ids = manager ? manager->lootsByType.find(kind) : nullptr;
  if (!ids) return nullptr;
  for (const std::string& id : *ids) {
    if (id == besides) continue;
    // The first id other than `besides` is final: with "sword" and "axe" listed and "sword"
    // excluded, "axe" is made. If NewLoot gives null, that null is returned and no further id is
    // tried.
    loot::Loot* made = manager->NewLoot(id);
    if (made) made->object()->setActive(false);
    return made;
  }
  return nullptr;
}

// For tools that picture a screen: the hero's weapon beside another of the catalogue.
void PreviewLootChoice() {
  world::InGameEntity* hero = decisions::hero();
  auto* weapons = hero ? hero->object()->getComponent<loot::WeaponCarrier>() : nullptr;
  const auto held = weapons ? weapons->Loots() : std::vector<loot::Loot*>{};
  // No hero, no weapon carrier and no held weapon all end here, with the screen opened unfilled.
  if (held.empty()) return LootChoiceMenu::Open();
  const world::InGameEntity* heldEntity = held.front()->Entity();
  loot::Loot* other = CatalogueLoot("weapon", heldEntity ? heldEntity->Id() : "");
  // The held weapon goes first and the catalogue's second, the same order as in the ShowLootChoice
  // hook.
  if (!other || !LootChoiceMenu::Show(*held.front(), *other)) LootChoiceMenu::Open();
}

// For tools: a rune of the catalogue offered to the hero's loots.
void PreviewRuneUpgrade() {
  loot::Loot* made = CatalogueLoot("rune", "");
  // The catalogue lists the loot by kind, but the screen needs the Rune component itself; without
  // one the screen opens unfilled.
  auto* rune = made ? made->object()->getComponent<loot::Rune>() : nullptr;
  if (!rune || !RuneUpgradeMenu::Show(*rune, false)) RuneUpgradeMenu::Open();
}

}  // namespace

void registerDecisionScreens() {
  auto& registry = engine::ComponentRegistry::instance();
  registry.add<LootChoiceMenu>(LootChoiceMenu::kTypeName);
  registry.add<RuneUpgradeMenu>(RuneUpgradeMenu::kTypeName);
  registry.add<DoorPopupMenu>(DoorPopupMenu::kTypeName);
  MenuManager::registerScreen(LootChoiceMenu::kTypeName, PreviewLootChoice);
  MenuManager::registerScreen(RuneUpgradeMenu::kTypeName, PreviewRuneUpgrade);
  MenuManager::registerScreen<DoorPopupMenu>();
}

// To be called before the game asks its first question about loot or doors. The lambdas capture
// nothing, so they depend on no screen being alive: each Show opens its own when called.
void installDecisionHooks() {
  loot::LootScreens::ShowLootChoice = [](loot::Loot& held, loot::Loot& offered) {
    return LootChoiceMenu::Show(held, offered);
  };
  loot::LootScreens::ShowRuneUpgrade = [](loot::Rune& rune, bool fromItemInventory) {
    return RuneUpgradeMenu::Show(rune, fromItemInventory);
  };
  turn::InterfaceHooks::ShowDoorPopupMenu = [](const world::DoorQuestion& question) {
    return DoorPopupMenu::Show(question);
  };
}

}  // namespace interface
