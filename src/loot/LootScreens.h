#pragma once
#include <functional>
#include <string>

#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/Vector.h"

namespace loot {

class Loot;
class Rune;

// A "take" button of the first contextual tray: pressing it fires its event on the hero with
// the loot as the only argument.
struct TakeAction {
  std::string type = "FireEvent";
  std::string tag;
  std::string eventId;
  engine::Handle<engine::Object> loot;
  std::string icon;
  std::string text;
  engine::Color iconColor;
  std::string actionIcon;
};

// What loot asks of the screens and the heads-up display. The interface installs these; until
// it does, nothing is shown and the choices fall back to the defaults written at each use.
struct LootScreens {
  static inline std::function<void(const TakeAction&)> AddTakeAction;
  static inline std::function<void(const std::string& tag)> RemoveTakeActions;
  // The choice between the held loot and a new one for a one-slot carrier.
  static inline std::function<void(Loot& held, Loot& offered)> ShowLootChoice;
  // The rune screen: it upgrades a loot or keeps the rune in the item carrier.
  static inline std::function<void(Rune& rune, bool fromItemInventory)> ShowRuneUpgrade;
  static inline std::function<void()> ShowSpellMenu;
  static inline std::function<void()> ShowItemMenu;
  static inline std::function<void(const std::string& text)> ShowPopup;
  // The message banner: a loot's title and description when the hero takes it.
  static inline std::function<void(const std::string& title, const std::string& description)> DisplayBanner;

  static void Reset() {
    AddTakeAction = nullptr;
    RemoveTakeActions = nullptr;
    ShowLootChoice = nullptr;
    ShowRuneUpgrade = nullptr;
    ShowSpellMenu = nullptr;
    ShowItemMenu = nullptr;
    ShowPopup = nullptr;
    DisplayBanner = nullptr;
  }
};

}  // namespace loot
