/*
 * Finds open screens by comparing type names along the menu manager's stack, so a caller needs no
 * screen class. Opening goes through the openers registered by name, closing through the manager's
 * CloseMenu.
 */
#include "interface/ScreenToggle.h"

#include <set>

#include "engine/base/Log.h"
#include "interface/Menu.h"
#include "interface/MenuManager.h"

namespace interface {

namespace {
Menu<void>* OpenScreen(const std::string& typeName) {
  if (!MenuManager::instance) return nullptr;
  for (Menu<void>* menu : MenuManager::instance->stack())
    if (menu->TypeName() == typeName) return menu;
  return nullptr;
}
}  // namespace

bool ScreenToggle::IsOpen(const std::string& typeName) { return OpenScreen(typeName) != nullptr; }

bool ScreenToggle::Open(const std::string& typeName) {
  if (!MenuManager::HasScreen(typeName)) {
    static std::set<std::string> told;
    // The set outlives the call, so each missing name is warned of once, however often its button
    // is pressed.
    if (told.insert(typeName).second) engine::Log::warning("The " + typeName + " screen is not built yet");
    return false;
  }
  // An opener can run without its screen reaching the stack, so the stack is asked again.
  return MenuManager::OpenByTypeName(typeName) && IsOpen(typeName);
}

void ScreenToggle::Close(const std::string& typeName) {
  if (Menu<void>* menu = OpenScreen(typeName)) MenuManager::instance->CloseMenu(*menu);
}

void ScreenToggle::Toggle(const std::string& typeName) {
  if (IsOpen(typeName)) Close(typeName);
  else Open(typeName);
}

bool ScreenToggle::AnyOpen() { return MenuManager::instance && MenuManager::instance->MenuOpen(); }

}  // namespace interface
