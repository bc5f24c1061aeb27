#pragma once
#include <gtest/gtest.h>

#include "engine/drawing/Camera.h"
#include "engine/objects/Runtime.h"
#include "engine/sound/RecordingAudioBackend.h"
#include "engine/time/FrameDriver.h"
#include "engine/ui/UiHarness.h"
#include "interface/GameComponents.h"
#include "interface/HudHooks.h"
#include "interface/ScreenToggle.h"
#include "loot/LootScreens.h"
#include "support/TempDataFolder.h"
#include "turn/InterfaceHooks.h"
#include "world/GameData.h"
#include "world/health/HealthHooks.h"

namespace testsupport {

// The pack's game scene with its heads-up display answering the game's hooks, on the
// catalogue's seeds, in a portrait window, with sound recorded and saves in a fresh folder.
class PackHudScene : public ::testing::Test {
 protected:
  testsupport::TempDataFolder folder;
  engine::RecordingAudioBackend speakers;
  engine::ScopedAudioBackend sound{speakers};
  engine::Runtime runtime;
  engine::FrameDriver driver{runtime};
  engine::ui::UiHarness harness{runtime};

  PackHudScene() {
    interface::registerGameComponents();
    ResetHooks();
    world::GameData::envSeed = 20261226;
    world::GameData::levelSeed = -777;
    engine::Camera::setScreenSize(540, 960);
    turn::InterfaceHooks::MenuOpen = [] { return interface::ScreenToggle::AnyOpen(); };
    interface::installHudHooks();
  }
  ~PackHudScene() override { ResetHooks(); }

 private:
  static void ResetHooks() {
    loot::LootScreens::Reset();
    turn::InterfaceHooks::Reset();
    world::GameData::Reset();
    world::HealthHooks::instance().showFloatingText = nullptr;
  }
};

}  // namespace testsupport
