/*
 * Lets the hero spend a rune on one of his loots or keep it. Show opens the screen and stores the
 * rune, then Fill asks the hero for his upgradable loots through an event and builds their icons.
 * Pressing an icon goes through Select, which sets the loot that Upgrade later raises. Upgrade and
 * Keep close the screen, deal with the rune and then release the hero; the hero's death only
 * releases him and closes. The rune, the loots and the chosen icon are kept as handles, so each is
 * tested for null before it is used.
 */
#include "interface/decisions/RuneUpgradeMenu.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/objects/Object.h"
#include "engine/objects/Resources.h"
#include "engine/objects/Template.h"
#include "engine/ui/Button.h"
#include "interface/LootDetails.h"
#include "interface/LootIcon.h"
#include "interface/TextInGameManager.h"
#include "interface/WidgetRefs.h"
#include "interface/decisions/DecisionSupport.h"
#include "loot/LootList.h"
#include "loot/LootScreens.h"
#include "loot/Rune.h"
#include "loot/Upgradable.h"
#include "loot/carriers/ItemCarrier.h"
#include "services/AchievementsHelper.h"
#include "services/AnalyticsHelper.h"
#include "services/Lang.h"
#include "turn/GameController.h"
#include "turn/characters/Hero.h"
#include "world/board/InGameEntity.h"

namespace interface {

namespace {

constexpr const char* kTakeButtonTag = "DisplayLootChoiceBtn";
const engine::Color kFullInventoryColour{1, 0.92f, 0.016f, 1};

// Gives null for a missing hero as well as for one without a carrier, so callers need to test only
// the result.
loot::ItemCarrier* itemCarrierOf(world::InGameEntity* hero) {
  return hero ? hero->object()->getComponent<loot::ItemCarrier>() : nullptr;
}

}  // namespace

void RuneUpgradeMenu::awake() {
  Menu<RuneUpgradeMenu>::awake();
  decisions::onPress(*object(), "Menu/Upgrade", [this] { Upgrade(); });
  decisions::onPress(*object(), "Menu/Keep", [this] { Keep(); });
}

void RuneUpgradeMenu::onEnable() {
  // The signal is static and can outlive this screen, so the connection is kept for onDisable to
  // end; otherwise the lambda would be called with a dangling this.
  deathConnection_ = turn::Hero::OnHeroDeath.connect([this] {
    if (!IsOpen()) return;
    ReleaseHero();
    Close();
  });
}

void RuneUpgradeMenu::onDisable() { turn::Hero::OnHeroDeath.disconnect(deathConnection_); }

// The rune is stored only once the screen is known to be open. fromItemInventory has no effect on
// what is shown: it decides in ConsumeRune how the rune is paid for.
bool RuneUpgradeMenu::Show(loot::Rune& rune, bool fromItemInventory) {
  Open();
  if (!instance || !IsOpen()) return false;
  instance->runeObject = &rune;
  instance->fromItemInventory = fromItemInventory;
  instance->Fill();
  return true;
}

bool RuneUpgradeMenu::ShowForItem(loot::Loot& item) {
  auto* rune = item.object()->getComponent<loot::Rune>();
  world::InGameEntity* hero = decisions::hero();
  if (!rune || !hero) return false;
  // The rune's own way in: the screen, or its rule when no screen can open.
  rune->Effect(hero, true);
  // True means that the item was a rune and its effect ran, not that the screen opened.
  return true;
}

void RuneUpgradeMenu::Fill() {
  upgradableLoots.clear();
  // The choice of an earlier showing is dropped here, or Upgrade could raise a loot that was
  // picked for another rune.
  currentLoot = nullptr;
  currentLootIcon = nullptr;
  if (engine::Object* row = lootIconsParent.get())
    for (engine::Object* old : row->children()) old->destroy();
  auto list = std::make_shared<loot::LootList>();
  // Whoever answers the event adds to the shared list, which is read right after. With no hero or
  // no answer it stays empty: no icons, both panels hidden, and Upgrade does nothing.
  if (world::InGameEntity* hero = decisions::hero()) hero->FireEvent("GetUpgradableLoots", world::EventArgs(list));
  upgradableLoots = list->loots;
  ShowPanels(false);
  LootIcon* first = nullptr;
  for (std::size_t i = 0; i < upgradableLoots.size(); ++i) {
    loot::Loot* loot = upgradableLoots[i].get();
    LootIcon* icon = loot ? AddIcon(*loot, static_cast<int>(i)) : nullptr;
    if (!first) first = icon;
  }
  if (first) Select(*first, 0);
}

// Gives null when the template, the row or the icon component is missing. The index is the loot's
// place in upgradableLoots.
LootIcon* RuneUpgradeMenu::AddIcon(loot::Loot& loot, int index) {
  auto iconTemplate = engine::Resources::loadTemplate(lootIcon);
  engine::Object* row = lootIconsParent.get();
  if (!iconTemplate || !row) {
    engine::Log::error("RuneUpgradeMenu: no loot icon template \"" + lootIcon + "\" or no row for it");
    return nullptr;
  }
  engine::Object* node = iconTemplate->instantiate(row);
  node->localRotation = 0;
  node->localScale = {1, 1, 1};
  auto* icon = node->getComponent<LootIcon>();
  if (!icon) return nullptr;
  icon->SetIcon(loot.Icon());
  LootDetails::SetKindBackground(*icon, loot);
  icon->HideOutline();
  // The listener holds an index, not the loot, so it is good only for the list the icon was built
  // from. Fill destroys the old icons whenever it replaces that list.
  if (engine::ui::Button* button = icon->Button()) button->AddListener([this, icon, index] { Select(*icon, index); });
  return icon;
}

void RuneUpgradeMenu::Select(LootIcon& icon, int index) {
  // A bad index or a loot that is gone returns before anything changes, so the earlier choice
  // stands.
  if (index < 0 || index >= static_cast<int>(upgradableLoots.size())) return;
  loot::Loot* loot = upgradableLoots[index].get();
  if (!loot) return;
  // The old outline goes before the new one shows. In the other order, pressing the chosen icon
  // again would leave it without an outline.
  if (LootIcon* previous = currentLootIcon.get()) previous->HideOutline();
  icon.DisplayOutline();
  currentLootIcon = &icon;
  currentLoot = loot;
  ShowPanels(true);
  // Both panels get the same loot; the last argument picks the loot as it is (false) or as it will
  // be after the upgrade (true).
  if (auto* now = componentOf<LootDetails>(lootCurrentDescription)) now->DisplayDescription(icon, *loot, false);
  if (auto* next = componentOf<LootDetails>(lootUpgradeDescription)) next->DisplayDescription(icon, *loot, true);
}

void RuneUpgradeMenu::Upgrade() {
  loot::Loot* loot = currentLoot.get();
  if (!loot || !IsOpen()) return;
  Close();
  if (loot::Rune* rune = runeObject.get()) ConsumeRune(*rune);
  services::AchievementsHelper::IncrementAchievement(services::GamesServiceIds::achievement_runes_eater, 1);
  auto* upgradable = loot->getComponent<loot::Upgradable>();
  if (upgradable && upgradable->IsUpgradable()) upgradable->Upgrade(true);
  const world::InGameEntity* entity = loot->Entity();
  // Sent after the upgrade, so the level is read from the raised loot; a loot without an
  // Upgradable component reports 0.
  services::AnalyticsHelper::SendEvent(
      "runeUpgrade",
      services::AnalyticsHelper::RuneUpgrade(entity ? entity->Id() : "", upgradable ? upgradable->CurrentLevel() : 0));
  currentLoot = nullptr;
  // The hook can be unset, and calling an empty one would fail, hence the test.
  if (loot::LootScreens::RemoveTakeActions) loot::LootScreens::RemoveTakeActions(kTakeButtonTag);
  ReleaseHero();
}

void RuneUpgradeMenu::ConsumeRune(loot::Rune& rune) {
  if (!fromItemInventory) {
    // Found on the board: gone at no cost.
    rune.TakeOffSquare();
    // Taken off its square while it still exists, then destroyed; the caller must not use the rune
    // after this.
    rune.object()->destroy();
    return;
  }
  // A rune from the items is reported to the carrier as used and costs the hero one action.
  world::InGameEntity* hero = decisions::hero();
  if (loot::ItemCarrier* items = itemCarrierOf(hero)) items->ItemUsed(&rune);
  if (auto* controller = turn::GameController::instance()) controller->HeroUseAction(1);
}

void RuneUpgradeMenu::Keep() {
  if (!IsOpen()) return;
  Close();
  // The sound and the hero's release follow whether or not the rune found room.
  if (loot::Rune* rune = runeObject.get()) KeepInItems(*rune);
  decisions::playOnce(keepSound);
  ReleaseHero();
}

void RuneUpgradeMenu::KeepInItems(loot::Rune& rune) {
  world::InGameEntity* hero = decisions::hero();
  loot::ItemCarrier* items = itemCarrierOf(hero);
  // A rune used from the items is already there.
  if (!items || items->Holds(&rune)) return;
  // The rune leaves its square before the event hands it to the hero. The hero can't be null here,
  // since the carrier came from him.
  if (items->CanPickLoot()) {
    rune.TakeOffSquare();
    hero->FireEvent("PickUpItem", world::EventArgs(&rune));
    return;
  }
  // Without room the rune stays where it is, and only a message at the hero's position tells the
  // player.
  if (auto* texts = TextInGameManager::instance)
    texts->DisplayMessage(services::Lang::Str("full_inventory"), hero->object()->worldPosition(), kFullInventoryColour, 1);
}

void RuneUpgradeMenu::ShowPanels(bool shown) {
  show(lootCurrentDescription, shown);
  show(lootUpgradeDescription, shown);
}

// Upgrade, Keep and the hero's death all call this. A new way of closing the screen must do so
// too, or the hero keeps his animated flag.
void RuneUpgradeMenu::ReleaseHero() {
  if (world::InGameEntity* hero = decisions::hero()) hero->SetIsAnimated(false);
}

}  // namespace interface
