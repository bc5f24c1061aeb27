#pragma once
#include "engine/time/FrameDriver.h"
#include "engine/objects/Runtime.h"
#include "turn/GameController.h"

namespace testsupport {

// Loads the pack's game scene and plays up to the hero's first action: the run's controller,
// or null (the wait logged) when the run does not get there within the bound of game time.
inline turn::GameController* StartPackGame(engine::Runtime& runtime, engine::FrameDriver& driver, double bound) {
  runtime.requestScene("Game");
  driver.step();
  auto* game = turn::GameController::instance();
  if (!game || !driver.runUntil([game] { return game->HeroCanPlay(); }, bound, "the first hero action")) return nullptr;
  return game;
}

}  // namespace testsupport
