#pragma once
#include <string>
#include <vector>

#include "engine/objects/Handle.h"
#include "engine/objects/ObjectRef.h"
#include "engine/sound/SoundLibrary.h"
#include "engine/time/Routine.h"
#include "interface/Menu.h"

namespace interface {

class Box;

// The screen of one box: its picture and title, what it holds (black until met in play), and
// its price with a buy button, or why it cannot be bought yet.
class BoxMenu : public Menu<BoxMenu> {
 public:
  static constexpr const char* kTypeName = "BoxMenu";
  static constexpr float kCloseSeconds = 0.35f;
  static constexpr const char* kHiddenLoot = "base_BasicWeapon";

  engine::ClipRef closeSound;
  engine::ClipRef buySound;
  engine::ObjectRef animator;  // an object with an Animator ("Buy", "Close")
  engine::ObjectRef boxImage;  // each of these an object with an Image or a Text
  engine::ObjectRef boxTitle;
  engine::ObjectRef boxTitleLocked;
  engine::ObjectRef padlock;
  engine::ObjectRef buyButton;
  engine::ObjectRef buyText;
  engine::ObjectRef boxOwnedText;
  engine::ObjectRef closeButton;
  std::string heroesAvailable;       // the HeroesAvailableData asset
  std::string boxIconContentPrefab;  // the template of one content icon (an Image)
  engine::ObjectRef heroesTitle, heroesParent;
  engine::ObjectRef bossTitle, bossParent;
  engine::ObjectRef charactersTitle, charactersParent;
  engine::ObjectRef lootsTitle, lootsParent;
  engine::ObjectRef additionalContentText;
  engine::Handle<Box> currentBox;

  static void Show(Box& box, const std::string& picture);
  static void Hide() { Close(); }
  void BuyBox();
  // Animated: the screen goes once its animation played; requests meanwhile change nothing.
  void CloseMenu();
  void OnBackPressed() override { CloseMenu(); }
  bool IsClosingAnimated() const { return closing_; }

  static void describeFields(engine::Fields<BoxMenu>& f) {
    describeMenuFields(f);
    f.add("closeSound", &BoxMenu::closeSound)
        .add("buySound", &BoxMenu::buySound)
        .add("animator", &BoxMenu::animator)
        .add("boxImage", &BoxMenu::boxImage)
        .add("boxTitle", &BoxMenu::boxTitle)
        .add("boxTitleLocked", &BoxMenu::boxTitleLocked)
        .add("padlock", &BoxMenu::padlock)
        .add("buyButton", &BoxMenu::buyButton)
        .add("buyText", &BoxMenu::buyText)
        .add("boxOwnedText", &BoxMenu::boxOwnedText)
        .add("closeButton", &BoxMenu::closeButton)
        .add("heroesAvailable", &BoxMenu::heroesAvailable)
        .add("boxIconContentPrefab", &BoxMenu::boxIconContentPrefab)
        .add("heroesTitle", &BoxMenu::heroesTitle)
        .add("heroesParent", &BoxMenu::heroesParent)
        .add("bossTitle", &BoxMenu::bossTitle)
        .add("bossParent", &BoxMenu::bossParent)
        .add("charactersTitle", &BoxMenu::charactersTitle)
        .add("charactersParent", &BoxMenu::charactersParent)
        .add("lootsTitle", &BoxMenu::lootsTitle)
        .add("lootsParent", &BoxMenu::lootsParent)
        .add("additionalContentText", &BoxMenu::additionalContentText);
  }

 protected:
  void awake() override;

 private:
  void Fill(Box& box, const std::string& picture);
  void ShowLockState(const Box& box);
  void ShowCondition(const Box& box);
  void FillContent(const Box& box);
  void ClearIcons();
  void AddIcon(const engine::ObjectRef& parent, const std::string& sprite, bool revealed);
  void ShowSection(const engine::ObjectRef& title, const engine::ObjectRef& parent, const std::string& key, int count);
  // Pays, then unlocks the box and its sub-boxes; false (nothing changed) when either fails.
  bool PayAndUnlock(const Box& box);
  void Fire(const std::string& trigger);
  engine::Routine CloseAfterAnimation();

  bool closing_ = false;
  engine::RoutineHandle closeRoutine_;
};

}  // namespace interface
