#pragma once
#include <string>
#include <vector>

#include "engine/objects/Handle.h"
#include "engine/objects/ObjectRef.h"
#include "engine/objects/Signal.h"
#include "engine/sound/SoundLibrary.h"
#include "interface/Menu.h"

namespace loot {
class Loot;
class Rune;
}

namespace interface {

class LootIcon;

// A rune raises one upgradable loot of the hero by a level, or goes into his items: one icon
// per loot it can raise, the chosen loot as it is and as it will be. The back key does
// nothing here; the hero's death closes it.
class RuneUpgradeMenu : public Menu<RuneUpgradeMenu> {
 public:
  static constexpr const char* kTypeName = "RuneUpgradeMenu";

  std::string lootIcon;  // the template of one loot's icon
  engine::ObjectRef lootIconsParent;
  engine::ObjectRef lootCurrentDescription, lootUpgradeDescription;  // LootDetails
  engine::ClipRef keepSound;

  // False when the screen could not open.
  static bool Show(loot::Rune& rune, bool fromItemInventory);
  // For an entry of the item inventory: when the item is a rune, the hero uses it here (the
  // screen opens); false for any other item.
  static bool ShowForItem(loot::Loot& item);

  void Select(LootIcon& icon, int index);
  // The upgrade button: nothing while no loot is chosen.
  void Upgrade();
  // The keep button: the rune goes into the items, when there is room.
  void Keep();
  void OnBackPressed() override {}

  loot::Loot* CurrentLoot() const { return currentLoot.get(); }
  const std::vector<engine::Handle<loot::Loot>>& UpgradableLoots() const { return upgradableLoots; }

  static void describeFields(engine::Fields<RuneUpgradeMenu>& f) {
    describeMenuFields(f);
    f.add("lootIcon", &RuneUpgradeMenu::lootIcon)
        .add("lootIconsParent", &RuneUpgradeMenu::lootIconsParent)
        .add("lootCurrentDescription", &RuneUpgradeMenu::lootCurrentDescription)
        .add("lootUpgradeDescription", &RuneUpgradeMenu::lootUpgradeDescription)
        .add("keepSound", &RuneUpgradeMenu::keepSound);
  }

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void Fill();
  LootIcon* AddIcon(loot::Loot& loot, int index);
  void ConsumeRune(loot::Rune& rune);
  void KeepInItems(loot::Rune& rune);
  void ShowPanels(bool shown);
  void ReleaseHero();

  engine::Handle<loot::Rune> runeObject;
  bool fromItemInventory = false;
  std::vector<engine::Handle<loot::Loot>> upgradableLoots;
  engine::Handle<LootIcon> currentLootIcon;
  engine::Handle<loot::Loot> currentLoot;
  engine::ConnectionId deathConnection_{};
};

}  // namespace interface
