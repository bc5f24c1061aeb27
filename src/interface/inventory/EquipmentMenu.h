#pragma once
#include <string>
#include <vector>

#include "engine/objects/Handle.h"
#include "engine/objects/ObjectRef.h"
#include "engine/sound/SoundLibrary.h"
#include "interface/Menu.h"

namespace loot {
class Loot;
class LootCarrier;
}  // namespace loot

namespace interface {

class LootIcon;

// One slot per equipment kind, each showing the first loot of the hero's carrier of that
// kind; pressing a slot describes its loot, or says he has none. With 2 or more spells the
// spell slot gives way to a button that opens the spell screen.
class EquipmentMenu : public Menu<EquipmentMenu> {
 public:
  static constexpr const char* kTypeName = "EquipmentMenu";

  std::vector<engine::ObjectRef> lootIcons;  // LootIcons, each with its lootType
  engine::ObjectRef lootDetails, manaCost, manaIcon;
  engine::ObjectRef spellsButton, inventoryButton, closeButton;
  engine::ClipRef closeSound;

  static void Show();
  static void Hide() { Close(); }
  void CloseClicked();
  // The action bar's item and spell screens, opened over this one.
  void InventoryClicked();
  void SpellsClicked();
  LootIcon* CurrentLootIcon() const { return currentLootIcon_.get(); }

  static void describeFields(engine::Fields<EquipmentMenu>& f) {
    describeMenuFields(f);
    f.add("lootIcons", &EquipmentMenu::lootIcons)
        .add("lootDetails", &EquipmentMenu::lootDetails)
        .add("manaCost", &EquipmentMenu::manaCost)
        .add("manaIcon", &EquipmentMenu::manaIcon)
        .add("spellsButton", &EquipmentMenu::spellsButton)
        .add("inventoryButton", &EquipmentMenu::inventoryButton)
        .add("closeButton", &EquipmentMenu::closeButton)
        .add("closeSound", &EquipmentMenu::closeSound);
  }

 protected:
  void awake() override;

 private:
  void FillSlots();
  void FillSlot(LootIcon& slot);
  void FillSpellSlot(LootIcon& slot, const std::vector<loot::Loot*>& spells);
  void FillLootSlot(LootIcon& slot, loot::Loot* first);
  void ShowSpellCost(loot::Loot* spell);
  void OfferSelection(LootIcon& slot, loot::Loot& loot);
  void Select(LootIcon& slot, loot::Loot& loot);
  loot::LootCarrier* CarrierFor(const std::string& lootType) const;
  // Closes the notice when it is open, else says the hero has no loot of the kind.
  static void MissingLoot(const std::string& lootType);

  std::vector<engine::Handle<loot::LootCarrier>> lootCarriers_;
  engine::Handle<LootIcon> currentLootIcon_;
};

}  // namespace interface
