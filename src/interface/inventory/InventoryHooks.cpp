#include "interface/inventory/InventoryHooks.h"

#include "interface/SimplePopupMenu.h"
#include "loot/LootScreens.h"

namespace interface {

void installInventoryHooks() {
  loot::LootScreens::ShowPopup = [](const std::string& text) {
    if (SimplePopupMenu::IsOpen()) SimplePopupMenu::Hide();
    SimplePopupMenu::Show(text);
  };
}

}  // namespace interface
