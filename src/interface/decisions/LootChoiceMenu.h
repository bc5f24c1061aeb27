#pragma once
#include "engine/objects/Handle.h"
#include "engine/objects/ObjectRef.h"
#include "engine/sound/SoundLibrary.h"
#include "engine/ui/AspectBand.h"
#include "interface/Menu.h"

namespace loot {
class Loot;
}

namespace interface {

// A one-slot carrier is full: the carried loot on the left, the new one on the right, and
// the player takes the new one or keeps his. The back key does nothing here.
class LootChoiceMenu : public Menu<LootChoiceMenu> {
 public:
  static constexpr const char* kTypeName = "LootChoiceMenu";

  engine::ObjectRef currentLootDetails, newLootDetails;  // LootDetails
  engine::ObjectRef horizontalLayoutGroup;               // the row of the two panels
  engine::ClipRef keepSound;

  // False when the screen could not open.
  static bool Show(loot::Loot& current, loot::Loot& offered);
  // The take button: the hero swaps his loot for the new one.
  void SelectItem();
  // The keep button.
  void Keep();
  void Hide();
  void OnBackPressed() override {}

  engine::Object* NewLoot() const { return newLoot.get(); }
  loot::Loot* CurrentLoot() const { return currentLoot_.get(); }
  // The row's left margin on a screen of this shape, given the template's.
  static int RowMarginFor(engine::ui::AspectBand band, int authored);

  static void describeFields(engine::Fields<LootChoiceMenu>& f) {
    describeMenuFields(f);
    f.add("currentLootDetails", &LootChoiceMenu::currentLootDetails)
        .add("newLootDetails", &LootChoiceMenu::newLootDetails)
        .add("horizontalLayoutGroup", &LootChoiceMenu::horizontalLayoutGroup)
        .add("keepSound", &LootChoiceMenu::keepSound);
  }

 protected:
  void awake() override;

 private:
  void Fill(loot::Loot& current, loot::Loot& offered);
  void FitRowToScreen();

  engine::Handle<engine::Object> newLoot;
  engine::Handle<loot::Loot> currentLoot_;
  int authoredMargin_ = 0;
};

}  // namespace interface
