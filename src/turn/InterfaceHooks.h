#pragma once
#include <functional>

namespace world {
struct DoorQuestion;
struct EntitySimpleStruct;
}

namespace turn {

// What the turn loop asks of the screens and the heads-up display. The interface installs
// these; until it does, no screen is ever open and the offers below are decided by whoever
// installed the decision (the bot, a test), or refused.
struct InterfaceHooks {
  // Whether any screen is open (board touches are then ignored).
  static inline std::function<bool()> MenuOpen;
  // Opens the revive offer; the screen answers through GameController::AcceptRevive or
  // RefuseRevive.
  static inline std::function<void(const world::EntitySimpleStruct&)> ShowReviveMenu;
  // Starts the defeat screen's hand-over, 2 s after game over.
  static inline std::function<void(const world::EntitySimpleStruct&)> ShowEndGameDefeat;
  // Starts the victory screen's hand-over, 1 s after the run was won.
  static inline std::function<void()> ShowEndGameVictory;
  // The advertising banner of the home screen.
  static inline std::function<void()> HideBanner;
  // Opens the door question (a character blocks the way through a portal or an exit); the
  // screen answers through DoorQuestion::ForceWay, then spends the hero's action point. False
  // when no screen could ask: the hero then forces the way at once.
  static inline std::function<bool(const world::DoorQuestion&)> ShowDoorPopupMenu;

  static void Reset() {
    MenuOpen = nullptr;
    ShowReviveMenu = nullptr;
    ShowEndGameDefeat = nullptr;
    ShowEndGameVictory = nullptr;
    HideBanner = nullptr;
    ShowDoorPopupMenu = nullptr;
  }
};

}  // namespace turn
