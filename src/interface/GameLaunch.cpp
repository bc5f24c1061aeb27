/*
 * Sets up the shared state a run relies on, then requests the first scene. Components are
 * registered first, the boss list is filled from config.json only if nothing has filled it yet,
 * and the interface hooks are reset before new ones go in.
 */
#include "interface/GameLaunch.h"

#include <nlohmann/json.hpp>

#include "engine/objects/ContentFolder.h"
#include "engine/base/Log.h"
#include "engine/objects/Runtime.h"
#include "interface/GameComponents.h"
#include "interface/HudHooks.h"
#include "interface/MenuManager.h"
#include "turn/InterfaceHooks.h"
#include "world/GameData.h"
#include "world/core/EntitySimpleStruct.h"

namespace interface {

namespace {
// The bosses of a run started without the home screen (the bot, tests): the pack's shelf.
std::string bossShelf() {
  auto text = engine::ContentFolder::readText("config.json");
  // Parsing does not throw: an absent file gives a null value and malformed text a discarded one.
  // Neither is an object, so both end in the logged error and an empty string.
  auto config = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!config.is_object() || !config.contains("bossShelf") || !config["bossShelf"].is_string()) {
    engine::Log::error("config.json: no \"bossShelf\" text; the run has no bosses");
    return "";
  }
  return config["bossShelf"].get<std::string>();
}
}  // namespace

void launchGame(engine::Runtime& runtime, bool replayAfterRun, const std::string& firstScene) {
  registerGameComponents();
  if (world::GameData::bossIds.empty()) world::GameData::bossIds = bossShelf();
  turn::InterfaceHooks::Reset();
  turn::InterfaceHooks::MenuOpen = [] { return MenuManager::instance && MenuManager::instance->MenuOpen(); };
  installHudHooks();
  if (replayAfterRun) {
    // Assigned after installHudHooks, so these replace any handlers it gave the two hooks. The
    // scene name is captured by copy because the lambdas outlive this call.
    turn::InterfaceHooks::ShowEndGameDefeat = [firstScene](const world::EntitySimpleStruct&) {
      engine::Runtime::current().requestScene(firstScene);
    };
    turn::InterfaceHooks::ShowEndGameVictory = [firstScene] { engine::Runtime::current().requestScene(firstScene); };
  }
  runtime.requestScene(firstScene);
}

}  // namespace interface
