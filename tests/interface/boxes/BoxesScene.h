/*
 * Common ground for the tests of the "Boxes" scene: a fixture with an empty save folder, recorded
 * sound and a harness that taps and steps frames. A test writes its saves, calls Load, then
 * OpenBox, and reads the open panel through Shown, TextOf and Icons, which all find their nodes
 * through Node.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/drawing/Camera.h"
#include "engine/objects/ContentFolder.h"
#include "engine/objects/Runtime.h"
#include "engine/sound/RecordingAudioBackend.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiHarness.h"
#include "interface/GameComponents.h"
#include "interface/MenuManager.h"
#include "interface/boxes/Box.h"
#include "interface/boxes/BoxMenu.h"
#include "services/save/CachedSave.h"
#include "support/TempDataFolder.h"
#include "world/GameData.h"

namespace boxestest {

// The pack's "Boxes" scene on a new installation (plus what a test saves before Load).
class BoxesScene : public ::testing::Test {
 protected:
  // Ends with a slash so that a path inside the panel can be appended as it is, such as
  // "Purchase/Buy".
  static constexpr const char* kMenu = "Boxes/MenuManager/BoxMenu/Panel/";

  BoxesScene() {
    interface::registerGameComponents();
    engine::ContentFolder::set({});
    engine::Camera::setScreenSize(540, 960);
    services::forgetLoadedSaves();
    world::GameData::Reset();
  }
  ~BoxesScene() override { services::forgetLoadedSaves(); }

  // A fatal assertion leaves only this function, so the calling test runs on after a failed load;
  // the same holds for OpenBox.
  void Load() {
    runtime.requestScene("Boxes");
    harness.step(2);
    ASSERT_EQ(runtime.sceneName(), "Boxes");
  }
  // Null when there is no such tile or it has no Box component.
  interface::Box* Tile(const std::string& boxId) {
    engine::Object* tile = harness.find("Boxes/BoxesCanvas/Tiles/" + boxId);
    return tile ? tile->getComponent<interface::Box>() : nullptr;
  }
  // Touches the tile, as a player would.
  void OpenBox(const std::string& boxId) {
    ASSERT_TRUE(harness.tap("Boxes/BoxesCanvas/Tiles/" + boxId));
    ASSERT_TRUE(interface::BoxMenu::IsOpen());
  }
  engine::Object* Node(const std::string& pathInPanel) { return harness.find(kMenu + pathInPanel); }
  // A node under a hidden parent counts as not shown, and so does a path that leads nowhere.
  bool Shown(const std::string& pathInPanel) {
    engine::Object* o = Node(pathInPanel);
    return o && o->activeInHierarchy();
  }
  std::string TextOf(const std::string& pathInPanel) {
    engine::Object* o = Node(pathInPanel);
    auto* text = o ? o->getComponent<engine::ui::Text>() : nullptr;
    return text ? text->text : "(none)";
  }
  // Icons already marked for destruction can still be among the children, so they are skipped;
  // otherwise the content just replaced would be counted with the new.
  std::vector<engine::ui::Image*> Icons(const std::string& section) {
    std::vector<engine::ui::Image*> icons;
    if (engine::Object* parent = Node("Content/" + section))
      for (engine::Object* icon : parent->children())
        if (!icon->destroyRequested()) icons.push_back(icon->getComponent<engine::ui::Image>());
    return icons;
  }
  int SoundsPlayed(const std::string& clip) const {
    int n = 0;
    for (const auto& call : audio.callsOf(engine::RecordingAudioBackend::Kind::PlayOneShot)) n += call.clip == clip;
    return n;
  }

  // Declared in order of need: the folder and the recorded audio are there before the runtime
  // starts and go away after it.
  testsupport::TempDataFolder data;
  engine::RecordingAudioBackend audio;
  engine::ScopedAudioBackend audioInstalled{audio};
  engine::Runtime runtime;
  engine::ui::UiHarness harness{runtime};
};

}  // namespace boxestest
