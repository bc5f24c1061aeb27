/*
 * Writes two tiny scenes to a temporary content folder and drives scene changes by stepping a
 * Runtime frame by frame. SceneLoad::start returns a handle that the tests poll, while the change
 * itself happens inside step. The Witness component in each scene appends to the shared lifecycle
 * list, which gives the order of creation and destruction.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/Log.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/ContentFolder.h"
#include "engine/objects/Resources.h"
#include "engine/objects/Runtime.h"
#include "engine/objects/SceneLoad.h"
#include "support/TempDataFolder.h"

namespace {

std::vector<std::string> lifecycle;

struct Witness : engine::Component {
  static void describeFields(engine::Fields<Witness>&) {}
  void awake() override { lifecycle.push_back("awake " + object()->name); }
  void onDestroy() override { lifecycle.push_back("destroy " + object()->name); }
};

// Two one-object scenes in a pack of their own.
class SceneLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ComponentRegistry::instance().add<Witness>("Witness");
    // The scenes must be on disk before requestScene names one, and "Witness" must be registered
    // before step creates the objects that use it.
    std::filesystem::create_directories(pack.path() / "Scenes");
    for (const char* name : {"Old", "New"})
      std::ofstream(pack.path() / "Scenes" / (std::string(name) + ".json"))
          << R"({"name": ")" << name << R"(", "components": [{"type": "Witness"}]})";
    engine::ContentFolder::set(pack.path());
    engine::Resources::clearCache();
    runtime.requestScene("Old");
    runtime.step(1.0 / 60);
    // Creating Old has already logged its own awake, so the list is emptied to leave just what the
    // test causes.
    lifecycle.clear();
  }
  void TearDown() override {
    engine::ContentFolder::set({});
    engine::Resources::clearCache();
  }

  testsupport::TempDataFolder pack;
  engine::Runtime runtime;
};

TEST_F(SceneLoadTest, AHeldLoadWaitsAtNinetyPercentUntilAllowed) {
  auto load = engine::SceneLoad::start("New", false);
  EXPECT_EQ(load->progress(), 0);
  // One step takes the held load from 0 to 0.9, and the ten further steps below leave it
  // unfinished.
  runtime.step(1.0 / 60);
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  for (int frame = 0; frame < 10; ++frame) runtime.step(1.0 / 60);
  EXPECT_FALSE(load->isDone());
  EXPECT_EQ(runtime.sceneName(), "Old");
  EXPECT_TRUE(runtime.isIdle());  // a held load changes nothing by itself

  load->allowSceneActivation = true;
  runtime.step(1.0 / 60);
  EXPECT_EQ(runtime.sceneName(), "New");
  // The scene has already changed after the previous step; isDone is checked after one more.
  runtime.step(1.0 / 60);
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(load->progress(), 1);
  EXPECT_EQ(runtime.sceneName(), "New");
}

TEST_F(SceneLoadTest, TheOldSceneIsDestroyedBeforeTheNewOneIsCreated) {
  engine::SceneLoad::start("New", true);
  runtime.step(1.0 / 60);
  EXPECT_EQ(lifecycle, (std::vector<std::string>{"destroy Old", "awake New"}));
}

TEST_F(SceneLoadTest, AMissingSceneIsLoggedAndTheCurrentOneStays) {
  engine::LogCapture log;
  auto load = engine::SceneLoad::start("Nowhere", true);
  runtime.step(1.0 / 60);
  runtime.step(1.0 / 60);
  EXPECT_FALSE(load->isDone());
  EXPECT_EQ(runtime.sceneName(), "Old");
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Nowhere"));
}

}  // namespace
