#pragma once
#include <functional>
#include <string>

#include "engine/objects/Handle.h"
#include "engine/objects/ObjectRef.h"
#include "engine/sound/SoundLibrary.h"
#include "interface/Menu.h"
#include "interface/ScreenSound.h"
#include "interface/inventory/LootRow.h"
#include "loot/Loot.h"

namespace interface {

// What the item and spell screens share, apart from their type: a title, the row of one
// carrier's loots with the selected one described, an action button (use or cast), a throw
// button and a close button.
class LootListMenuParts {
 public:
  std::string lootIcon = "Base/Interface/LootIcon";  // the icon template
  engine::ObjectRef lootIconsParent, lootDetails, title;
  engine::ObjectRef okButton, throwButton, closeButton;
  engine::ClipRef closeSound;

  LootIcon* CurrentLootIcon() const { return row_.CurrentLootIcon(); }
  loot::Loot* CurrentLoot() const { return row_.CurrentLoot(); }
  const LootRow& Row() const { return row_; }

 protected:
  // The title "<text of the key> (count/limit)", the row, then the selection at once (the
  // last loot or the first); with nothing carried nothing is selected and nothing can be done.
  void FillFrom(const std::string& carrierType, const std::string& titleKey, const LootRow::Background& background,
                bool selectLast);
  void BindButtons(std::function<void()> act, std::function<void()> throwIt, std::function<void()> close);
  static void Enable(const engine::ObjectRef& button, bool enabled);
  static bool HeroTurn();

  LootRow row_;
};

// The screen T supplies Fill (FillFrom with its carrier), OnSelected, Use and Throw.
template <class T>
class LootListMenu : public Menu<T>, public LootListMenuParts {
 public:
  // Opens the screen and fills it.
  static void Show() {
    Menu<T>::Open();
    if (Menu<T>::instance && Menu<T>::IsOpen()) Menu<T>::instance->Fill();
  }
  static void Hide() { Menu<T>::Close(); }
  void CloseClicked() {
    if (this->IsClosing()) return;
    PlayScreenSound(closeSound);
    Menu<T>::Close();
  }
  // Only in the hero's turn and with a loot selected.
  void UseLoot() { ActOnSelection(&T::Use); }
  void ThrowLoot() { ActOnSelection(&T::Throw); }

  static void describeFields(engine::Fields<T>& f) {
    Menu<void>::describeMenuFields(f);
    f.add("lootIcon", &T::lootIcon)
        .add("lootIconsParent", &T::lootIconsParent)
        .add("lootDetails", &T::lootDetails)
        .add("title", &T::title)
        .add("okButton", &T::okButton)
        .add("throwButton", &T::throwButton)
        .add("closeButton", &T::closeButton)
        .add("closeSound", &T::closeSound);
  }

 protected:
  void awake() override {
    Menu<T>::awake();
    BindButtons([this] { UseLoot(); }, [this] { ThrowLoot(); }, [this] { CloseClicked(); });
    row_.onSelect = [this](loot::Loot& loot) { static_cast<T*>(this)->OnSelected(loot); };
  }

 private:
  void ActOnSelection(void (T::*act)(loot::Loot&)) {
    // A second press in the closing frame would act twice.
    if (this->IsClosing() || !HeroTurn()) return;
    engine::Handle<loot::Loot> chosen = CurrentLoot();
    if (!chosen) return;
    // The action's own screens and points come with this screen gone from the stack.
    Menu<T>::Close();
    if (chosen) (static_cast<T*>(this)->*act)(*chosen);
  }
};

}  // namespace interface
