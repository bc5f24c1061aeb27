#pragma once
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Handle.h"
#include "engine/objects/ObjectRef.h"
#include "interface/SpecialAction.h"

namespace interface {

class FireEventButton;
class LootIcon;
class SpecialActionButton;

// A tray of contextual buttons that fire events on the hero. Its icon shows the one button it
// holds, or the expand picture when it holds several, which unfold in `specialAbilities`.
// The icon pulses when the tray holds more buttons than ever since it was last empty.
class SpecialActionTray : public engine::Component {
 public:
  static constexpr float kPulseSeconds = 0.8f;

  std::string buttonTemplate;       // a button with an image and a LootIcon
  engine::ObjectRef specialAbilities;  // the fold-out panel
  engine::ObjectRef icon;           // the tray icon: a LootIcon with a button
  std::string expandIcon;

  void Add(const SpecialAction& action);
  void RemoveByTag(const std::string& tag);
  // The tray icon: unfolds or folds several buttons, presses a single one.
  void Click();
  std::vector<SpecialActionButton*> Buttons() const;
  bool Expanded() const;
  LootIcon* Icon() const;

  template <class T>
  static void describeTrayFields(engine::Fields<T>& f) {
    f.add("buttonTemplate", &SpecialActionTray::buttonTemplate)
        .add("specialAbilities", &SpecialActionTray::specialAbilities)
        .add("icon", &SpecialActionTray::icon)
        .add("expandIcon", &SpecialActionTray::expandIcon);
  }

 protected:
  void awake() override;
  void start() override { UpdateIcon(); }

 private:
  FireEventButton* CreateButton();
  void Remove(FireEventButton& button);
  void UpdateIcon();
  void Expand(bool shown);
  void Pulse();
  void DropGoneButtons();

  std::vector<engine::Handle<SpecialActionButton>> buttons;
  int numIconsLastUpdate = 0;
};

// The trays of the heads-up display, one live instance of each: T is the tray's own class.
template <class T>
class SpecialActionManager : public SpecialActionTray {
 public:
  static inline T* instance = nullptr;

  static void describeFields(engine::Fields<T>& f) { describeTrayFields(f); }

 protected:
  void awake() override {
    instance = static_cast<T*>(this);
    SpecialActionTray::awake();
  }
  void onDestroy() override {
    if (instance == this) instance = nullptr;
  }
};

// Taking a loot lying under the hero.
class SpecialActionManager1 : public SpecialActionManager<SpecialActionManager1> {};
// Actions granted by carried loot: throwing a weapon, a tool's work.
class SpecialActionManager2 : public SpecialActionManager<SpecialActionManager2> {};

}  // namespace interface
