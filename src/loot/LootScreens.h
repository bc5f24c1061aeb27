#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/objects/Handle.h"
#include "engine/objects/Object.h"
#include "engine/base/Vector.h"

namespace world {
class Square;
}

namespace loot {

class Loot;
class Rune;

// A contextual button: pressing it fires its event on the hero. A "take" button of the first
// tray passes the loot as the only argument; a button of the second tray (the hero's weapon
// throw) passes no argument.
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

// What loot asks of the screens and the heads-up display. The game's interface installs these;
// where none is installed (loot on its own, in tests), nothing is shown and the choices fall
// back to the rules written at each use.
struct LootScreens {
  static inline std::function<void(const TakeAction&)> AddTakeAction;
  static inline std::function<void(const std::string& tag)> RemoveTakeActions;
  // The second tray, beside the hero: a button is added and removed by its tag.
  static inline std::function<void(const TakeAction&)> AddSecondTrayAction;
  static inline std::function<void(const std::string& tag)> RemoveSecondTrayAction;
  // The choice between the held loot and a new one for a one-slot carrier; false when no
  // screen could show it (the hero then takes the new loot).
  static inline std::function<bool(Loot& held, Loot& offered)> ShowLootChoice;
  // The rune screen: it upgrades a loot or keeps the rune in the item carrier; false when no
  // screen could show it (the rune then raises a loot at random).
  static inline std::function<bool(Rune& rune, bool fromItemInventory)> ShowRuneUpgrade;
  static inline std::function<void()> ShowSpellMenu;
  static inline std::function<void()> ShowItemMenu;
  static inline std::function<void(const std::string& text)> ShowPopup;
  // The selection bar of an aimed action: its prompt and the squares it may choose (none:
  // "no target" and only cancelling ends it).
  static inline std::function<void(const std::string& text, const std::vector<world::Square*>& selectable)>
      DisplaySquareSelector;
  // The message banner: a loot's title and description when the hero takes it.
  static inline std::function<void(const std::string& title, const std::string& description)> DisplayBanner;

  static void Reset() {
    AddTakeAction = nullptr;
    RemoveTakeActions = nullptr;
    AddSecondTrayAction = nullptr;
    RemoveSecondTrayAction = nullptr;
    ShowLootChoice = nullptr;
    ShowRuneUpgrade = nullptr;
    ShowSpellMenu = nullptr;
    ShowItemMenu = nullptr;
    ShowPopup = nullptr;
    DisplayBanner = nullptr;
    DisplaySquareSelector = nullptr;
  }
};

}  // namespace loot
