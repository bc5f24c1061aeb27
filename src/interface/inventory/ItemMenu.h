#pragma once
#include "interface/inventory/LootListMenu.h"

namespace interface {

// The items and runes the hero carries: use one (1 action point when something answers) or
// throw it away (nothing here: the carrier decides). Opens on the last item carried.
class ItemMenu : public LootListMenu<ItemMenu> {
 public:
  static constexpr const char* kTypeName = "ItemMenu";

 private:
  friend class LootListMenu<ItemMenu>;
  void Fill();
  void OnSelected(loot::Loot&) {}
  void Use(loot::Loot& item);
  void Throw(loot::Loot& item);
};

}  // namespace interface
