#include "interface/inventory/ItemMenu.h"

#include "interface/LootDetails.h"
#include "interface/inventory/HeroInventory.h"
#include "loot/carriers/LootCarrier.h"
#include "world/board/InGameEntity.h"

namespace interface {

void ItemMenu::Fill() {
  FillFrom("Item", "your_inventory", [](const loot::Loot&) { return LootDetails::kItemBackground; }, true);
}

// A rune opens the rune upgrade screen itself (through LootScreens::ShowRuneUpgrade, which that
// screen installs) and is not an answer: the upgrade charges its own point.
void ItemMenu::Use(loot::Loot& item) {
  if (item.OnEvent("UseItem", nullptr)) HeroInventory::SpendAction();
}

void ItemMenu::Throw(loot::Loot& item) {
  world::EventArgs args(&item);
  if (loot::LootCarrier* carrier = HeroInventory::Carrier("Item")) carrier->OnEvent("ThrowItem", &args);
}

}  // namespace interface
