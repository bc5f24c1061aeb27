/*
 * Spreads drinking a potion over several calls, one tap each. touch opens the item screen and sets
 * drinking_; later touchScreen calls select a healing item and then press the use button. Without
 * drinking_ set, touchScreen answers false, so an item screen opened for another reason is left
 * alone.
 */
#include "app/PotionTouches.h"

#include "app/BotStyle.h"
#include "effects/vital/RestoreHealth.h"
#include "interface/GameUIManager.h"
#include "interface/LootIcon.h"
#include "interface/inventory/HeroInventory.h"
#include "interface/inventory/ItemMenu.h"
#include "loot/Loot.h"
#include "world/board/InGameEntity.h"
#include "world/health/IsAlive.h"

namespace app {

namespace {

// Taps enough for selecting the potion and pressing use, with room for a tap that missed.
constexpr int kMostScreenTaps = 4;

bool heals(const loot::Loot* item) { return item && item->getComponent<effects::RestoreHealth>(); }

bool low(const world::InGameEntity& hero) {
  auto* health = hero.object()->getComponent<world::IsAlive>();
  // The comparison is strict: with a maximum of 20, health 10 is not low but 9 is.
  return health && health->Health() < PotionTouches::kLowHealthShare * static_cast<float>(health->HealthMax());
}

bool carriesPotion() {
  for (loot::Loot* item : interface::HeroInventory::Loots("Item"))
    if (heals(item)) return true;
  return false;
}

}  // namespace

bool PotionTouches::touch(const world::InGameEntity& hero) {
  if (!low(hero) || !carriesPotion()) return false;
  auto* hud = interface::GameUIManager::instance;
  if (!hud || !tapButton(hud->itemButton.get())) return false;
  drinking_ = true;
  screenTaps_ = 0;
  return true;
}

bool PotionTouches::touchScreen() {
  interface::ItemMenu* screen = interface::ItemMenu::instance;
  // The counter comes last in the chain, so it only rises while drinking with the screen open. The
  // fifth such call gives up, and drinking_ stays false until touch sets it again.
  if (!drinking_ || !screen || !interface::ItemMenu::IsOpen() || ++screenTaps_ > kMostScreenTaps) {
    drinking_ = false;
    return false;
  }
  // The selected item is tested before the row, so the call after a successful icon tap presses
  // the button instead of tapping the icon again.
  if (heals(screen->CurrentLoot())) return tapButton(screen->okButton.get());
  const interface::LootRow& row = screen->Row();
  for (std::size_t i = 0; i < row.Count(); ++i)
    if (heals(row.LootAt(i))) return tapButton(row.IconAt(i) ? row.IconAt(i)->object() : nullptr);
  return false;
}

}  // namespace app
