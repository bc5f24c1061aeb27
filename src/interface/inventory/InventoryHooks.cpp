/*
 * Fills the three LootScreens callbacks, so that loot code can open these screens through them.
 */
#include "interface/inventory/InventoryHooks.h"

#include "interface/SimplePopupMenu.h"
#include "interface/inventory/ItemMenu.h"
#include "interface/inventory/SpellMenu.h"
#include "loot/LootScreens.h"

namespace interface {

void installInventoryHooks() {
  loot::LootScreens::ShowItemMenu = [] {
    // An open screen is left as it is, not filled again.
    if (!ItemMenu::IsOpen()) ItemMenu::Show();
  };
  loot::LootScreens::ShowSpellMenu = [] {
    if (!SpellMenu::IsOpen()) SpellMenu::Show();
  };
  loot::LootScreens::ShowPopup = [](const std::string& text) {
    // The old notice is closed first, so the new text replaces it.
    if (SimplePopupMenu::IsOpen()) SimplePopupMenu::Hide();
    SimplePopupMenu::Show(text);
  };
}

}  // namespace interface
