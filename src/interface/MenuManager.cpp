/*
 * Keeps the stack of open screens, whose last entry is the one on top. Menu<T>::Open has
 * CreateMenu build the screen from its template when no live one exists, then passes it to
 * OpenMenu, which can hide what lies underneath and puts the screen on top; closing pops it and
 * brings back those below. The entries are handles, so a screen destroyed by other means leaves a
 * dead entry, which is skipped or dropped. The frame of the last close is remembered so that one
 * press of the back key closes no second screen.
 */
#include "interface/MenuManager.h"

#include <algorithm>

#include "engine/sound/AudioSource.h"
#include "engine/drawing/Camera.h"
#include "engine/input/Input.h"
#include "engine/base/Log.h"
#include "engine/objects/Resources.h"
#include "engine/objects/Runtime.h"
#include "engine/ui/Canvas.h"
#include "interface/Menu.h"
#include "services/PreferencesHelper.h"

namespace interface {

namespace {

using Slot = std::string MenuManager::*;

// The template slots in lookup order.
const std::vector<std::pair<const char*, Slot>>& slots() {
  // Each name must equal the kTypeName of its screen class, because TemplateFor compares the two.
  // describeFields reads the same table, so a new row adds both the lookup and the field.
  static const std::vector<std::pair<const char*, Slot>> table{
      {"OptionsMenu", &MenuManager::OptionsMenu},
      {"EquipmentMenu", &MenuManager::EquipmentMenu},
      {"ItemMenu", &MenuManager::ItemMenu},
      {"SpellMenu", &MenuManager::SpellMenu},
      {"SimplePopupMenu", &MenuManager::SimplePopupMenu},
      {"LootChoiceMenu", &MenuManager::LootChoiceMenu},
      {"RuneUpgradeMenu", &MenuManager::RuneUpgradeMenu},
      {"DoorPopupMenu", &MenuManager::DoorPopupMenu},
      {"PauseMenu", &MenuManager::PauseMenu},
      {"CreditsMenu", &MenuManager::CreditsMenu},
      {"EndGameDefeatMenu", &MenuManager::EndGameDefeatMenu},
      {"EndGameVictoryMenu", &MenuManager::EndGameVictoryMenu},
      {"BoxMenu", &MenuManager::BoxMenu},
      {"HeroMenu", &MenuManager::HeroMenu},
      {"RateMenu", &MenuManager::RateMenu},
      {"ReviveMenu", &MenuManager::ReviveMenu},
      {"QuitMenu", &MenuManager::QuitMenu},
      {"YouCanBuyBoxPopupMenu", &MenuManager::YouCanBuyBoxPopupMenu},
      {"QuestDiamondsPopupMenu", &MenuManager::QuestDiamondsPopupMenu},
  };
  return table;
}

engine::ui::Canvas* canvasOf(const Menu<void>& menu) { return menu.object()->getComponent<engine::ui::Canvas>(); }

}  // namespace

void MenuManager::describeFields(engine::Fields<MenuManager>& f) {
  for (const auto& [name, slot] : slots()) f.add(name, slot);
  f.add("mainCamera", &MenuManager::mainCamera);
}

void MenuManager::awake() {
  instance = this;
  if (engine::Object* cameraObject = mainCamera.get()) camera_ = cameraObject->getComponent<engine::Camera>();
}

// Only the manager that holds the slot clears it: the next scene's manager may already be
// there when this one goes, whatever order the old scene's objects are destroyed in.
void MenuManager::onDestroy() {
  if (instance == this) instance = nullptr;
}

bool MenuManager::isAtRest() const { return !engine::Input::backPressed() && engine::Input::isStill(); }

void MenuManager::update() {
  if (!engine::Input::backPressed() || menuStack.empty()) return;
  // The press that closed a screen in this frame was the back key's one answer.
  if (lastCloseFrame_ == engine::Time::frameCount()) return;
  // Only the top screen hears the key and decides what it means: Menu<T> closes itself unless the
  // screen overrides OnBackPressed.
  if (Menu<void>* top = MenuAt(menuStack.back())) top->OnBackPressed();
}

Menu<void>* MenuManager::MenuAt(const engine::Handle<engine::Component>& entry) {
  // The downcast relies on OpenMenu, which stores Menu<void> objects in the stack.
  return static_cast<Menu<void>*>(entry.get());
}

bool MenuManager::MenuOpen() const {
  return std::any_of(menuStack.begin(), menuStack.end(), [](const auto& entry) { return entry.get() != nullptr; });
}

// Stays true for the rest of the frame in which a screen closed, even if that emptied the stack,
// so a caller can tell that the press has been used.
bool MenuManager::TookBackKey() const { return MenuOpen() || lastCloseFrame_ == engine::Time::frameCount(); }

void MenuManager::DropDestroyedMenus() {
  std::erase_if(menuStack, [](const auto& entry) { return entry.get() == nullptr; });
}

std::vector<Menu<void>*> MenuManager::stack() const {
  std::vector<Menu<void>*> menus;
  for (const auto& entry : menuStack)
    if (Menu<void>* menu = MenuAt(entry)) menus.push_back(menu);
  return menus;
}

void MenuManager::OpenMenu(Menu<void>& menu) {
  DropDestroyedMenus();
  // A second entry would outlive the screen's first closing and keep the stack open for good.
  if (IsOpen(menu)) {
    engine::Log::warning(menu.TypeName() + " is already open");
    return;
  }
  engine::ui::Canvas* canvas = canvasOf(menu);
  if (canvas) {
    canvas->worldCamera = camera_;
    canvas->sortingOrder = kFirstDrawOrder;
  }
  if (!menuStack.empty()) {
    // Runs before the new screen is pushed; otherwise the walk would start at that screen and hide
    // it.
    if (menu.DisableMenusUnderneath) SetTopMenusActive(false);
    Menu<void>* top = MenuAt(menuStack.back());
    // With a Canvas on each, three stacked screens get kFirstDrawOrder, then one more, then two
    // more.
    if (engine::ui::Canvas* topCanvas = top ? canvasOf(*top) : nullptr; topCanvas && canvas)
      canvas->sortingOrder = topCanvas->sortingOrder + 1;
  }
  // A kept screen reopened in the frame it was closed would otherwise still count as closing and
  // ignore its next close in that frame.
  menu.closedInFrame_ = -1;
  menuStack.emplace_back(&menu);
}

void MenuManager::CloseMenu(Menu<void>& menu) {
  // A repeated close within the same frame ends here quietly instead of reaching the errors below.
  if (menu.IsClosing()) return;
  DropDestroyedMenus();
  if (menuStack.empty()) {
    engine::Log::error(menu.TypeName() + " cannot be closed because menu stack is empty");
    return;
  }
  if (MenuAt(menuStack.back()) != &menu) {
    engine::Log::error(menu.TypeName() + " cannot be closed because it is not on top of stack");
    return;
  }
  CloseTopMenu();
}

// The caller must make sure the stack is not empty, as CloseMenu does. The entry is popped before
// SetTopMenusActive(true), which would otherwise switch the closing screen back on.
void MenuManager::CloseTopMenu() {
  Menu<void>* top = MenuAt(menuStack.back());
  menuStack.pop_back();
  lastCloseFrame_ = engine::Time::frameCount();
  if (top) {
    top->closedInFrame_ = lastCloseFrame_;
    if (top->DestroyWhenClosed) top->object()->destroy();
    else top->object()->setActive(false);
  }
  SetTopMenusActive(true);
}

// Walks down from the top and stops after the first screen that hides those under it. In a stack
// of A, B, C with C on top, where A and B hide what is under them and C does not, C and B are
// changed and A is left as it was.
void MenuManager::SetTopMenusActive(bool active) {
  for (auto it = menuStack.rbegin(); it != menuStack.rend(); ++it) {
    Menu<void>* menu = MenuAt(*it);
    if (!menu) continue;
    menu->object()->setActive(active);
    if (menu->DisableMenusUnderneath) break;  // it hides those under it
  }
}

bool MenuManager::IsOpen(const Menu<void>& menu) const {
  return std::any_of(menuStack.begin(), menuStack.end(), [&](const auto& entry) { return entry.get() == &menu; });
}

std::string MenuManager::TemplateFor(const std::string& typeName) const {
  for (const auto& [name, slot] : slots())
    if (typeName == name) return this->*slot;
  // An unknown name and an unfilled slot both come back empty, and CreateMenu refuses either one.
  return "";
}

bool MenuManager::CreateMenu(const std::string& typeName) {
  const std::string path = TemplateFor(typeName);
  auto screenTemplate = path.empty() ? nullptr : engine::Resources::loadTemplate(path);
  if (!screenTemplate) {
    engine::Log::error("MenuManager has no template for " + typeName + (path.empty() ? "" : " (\"" + path + "\")"));
    return false;
  }
  engine::Object* screen = screenTemplate->instantiate(object());
  screen->localRotation = 0;
  screen->localScale = {1, 1, 1};
  // Success means only that the template was instantiated; Menu<T>::Open then checks that the
  // screen's component set its instance on waking.
  return true;
}

void MenuManager::PlayOpeningSound(Menu<void>& menu) const {
  auto* source = menu.object()->getComponent<engine::AudioSource>();
  if (source && source->enabled() && services::PreferencesHelper::SoundIsEnabled()) source->play();
}

std::map<std::string, std::function<void()>>& MenuManager::openers() {
  // Built on first use, so it needs no manager to exist.
  static std::map<std::string, std::function<void()>> table;
  return table;
}

bool MenuManager::OpenByTypeName(const std::string& typeName) {
  auto found = openers().find(typeName);
  if (found == openers().end()) {
    engine::Log::error("No screen is called " + typeName);
    return false;
  }
  // Checked here too because Menu<T>::Open returns nothing and could not report the failure to
  // this caller.
  if (!instance) {
    engine::Log::error("Cannot open " + typeName + ": the scene has no MenuManager");
    return false;
  }
  found->second();
  // Tells that the opener ran, not that the screen appeared: a missing template is only logged.
  return true;
}

}  // namespace interface
