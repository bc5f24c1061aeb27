#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/ObjectRef.h"

namespace engine {
class Camera;
}

namespace interface {

template <class T>
class Menu;

// The scene's screen stack: makes screens from their templates on first use, keeps the open
// ones in order (the top one in front), draws each new one above the one under it, hides what
// a covering screen hides and gives the back key to the top screen.
class MenuManager : public engine::Component {
 public:
  static inline MenuManager* instance = nullptr;
  static constexpr int kFirstDrawOrder = 500;

  // One template per screen type, by the type's name; a scene fills the ones it uses.
  std::string OptionsMenu, EquipmentMenu, ItemMenu, SpellMenu, SimplePopupMenu, LootChoiceMenu, RuneUpgradeMenu,
      DoorPopupMenu, PauseMenu, CreditsMenu, EndGameDefeatMenu, EndGameVictoryMenu, BoxMenu, HeroMenu, RateMenu,
      ReviveMenu, QuitMenu, YouCanBuyBoxPopupMenu, QuestDiamondsPopupMenu;
  engine::ObjectRef mainCamera;

  void OpenMenu(Menu<void>& menu);
  void CloseMenu(Menu<void>& menu);
  bool IsOpen(const Menu<void>& menu) const;
  // Whether any screen is open.
  bool MenuOpen() const;
  // Whether this frame's back key belongs to a screen: one is open, or it closed one.
  bool TookBackKey() const;
  // The open screens, bottom first.
  std::vector<Menu<void>*> stack() const;

  // A copy of the screen type's template under this object; false (logged) without one.
  bool CreateMenu(const std::string& typeName);
  void PlayOpeningSound(Menu<void>& menu) const;

  // Opening screens by their type name, for tools and toggles: every screen class registers
  // its Show (which fills it) when it has one without arguments, else its Open.
  template <class T>
  static void registerScreen() {
    if constexpr (requires { T::Show(); }) openers()[T::kTypeName] = [] { T::Show(); };
    else openers()[T::kTypeName] = [] { T::Open(); };
  }
  // A screen that shows nothing without content opens, for tools, through its own opener.
  static void registerScreen(const std::string& typeName, std::function<void()> opener) {
    openers()[typeName] = std::move(opener);
  }
  static bool HasScreen(const std::string& typeName) { return openers().count(typeName) > 0; }
  // False (logged) when no screen class has the name.
  static bool OpenByTypeName(const std::string& typeName);

  bool isAtRest() const override;

  static void describeFields(engine::Fields<MenuManager>& f);

 protected:
  void awake() override;
  void update() override;
  void onDestroy() override;

 private:
  void CloseTopMenu();
  // The menus from the top of the stack down to the first that hides those under it.
  void SetTopMenusActive(bool active);
  // Screens destroyed by other means than closing (the scene ending) leave the stack.
  void DropDestroyedMenus();
  static Menu<void>* MenuAt(const engine::Handle<engine::Component>& entry);
  std::string TemplateFor(const std::string& typeName) const;
  static std::map<std::string, std::function<void()>>& openers();

  engine::Camera* camera_ = nullptr;
  // Handles: a screen destroyed by other means (the scene ending) reads as none.
  std::vector<engine::Handle<engine::Component>> menuStack;
  std::int64_t lastCloseFrame_ = -1;
};

}  // namespace interface
