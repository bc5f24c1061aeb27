/*
 * Ties the turn loop's end-of-run hooks to their screens. The revive offer opens at once, while
 * defeat and victory go through HandOver, which saves the diamonds and starts a delayed opening on
 * the MenuManager.
 */
#include "interface/endrun/EndGameHandOver.h"

#include <functional>

#include "engine/base/Log.h"
#include "engine/time/Routine.h"
#include "interface/MenuManager.h"
#include "interface/endrun/EndGameDefeatMenu.h"
#include "interface/endrun/EndGameVictoryMenu.h"
#include "interface/endrun/ReviveMenu.h"
#include "services/save/SaveHelper.h"
#include "turn/GameController.h"
#include "turn/InterfaceHooks.h"

namespace interface {

namespace {

constexpr double kHandOverSeconds = 1.5;

// Taken by value, so the coroutine owns the function across the wait.
engine::Routine OpenLater(std::function<void()> open) {
  co_await engine::WaitSeconds{kHandOverSeconds};
  open();
}

void HandOver(std::function<void()> open) {
  // Saved before the wait and the MenuManager test, so the diamonds are kept even when no screen
  // opens.
  if (auto* controller = turn::GameController::instance())
    services::SaveHelper::AddDiamonds(controller->DiamondsPicked());
  if (!MenuManager::instance) {
    engine::Log::error("The end of the run has no MenuManager to show its screen");
    return;
  }
  MenuManager::instance->startRoutine(OpenLater(std::move(open)));
}

}  // namespace

void installEndGameHooks() {
  turn::InterfaceHooks::ShowReviveMenu = [](const world::EntitySimpleStruct& killer) { ReviveMenu::Show(killer); };
  turn::InterfaceHooks::ShowEndGameDefeat = [](const world::EntitySimpleStruct& killer) {
    // The killer is copied, since the reference need not last until the screen opens.
    HandOver([killer] { EndGameDefeatMenu::Show(killer); });
  };
  turn::InterfaceHooks::ShowEndGameVictory = [] { HandOver([] { EndGameVictoryMenu::Show(); }); };
}

}  // namespace interface
