// A crafted unlocked-boxes save, followed from the file to the registries of a run.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "services/save/BoxesSaveHelper.h"
#include "services/save/DictionaryBinaryHelper.h"
#include "support/Bytes.h"
#include "support/TempDataFolder.h"
#include "world/GameContext.h"
#include "world/RunSeed.h"
#include "world/level/LevelManager.h"
#include "world/registry/PrefabsManager.h"
#include "world/registry/RegistryFixture.h"

namespace {

// Gives the comma-separated form passed to the run seed, such as "Base,Forest,Village", with no
// comma at either end.
std::string joined(const std::vector<std::string>& items) {
  std::string out;
  for (const auto& item : items) out += (out.empty() ? "" : ",") + item;
  return out;
}

TEST(CraftedBoxesSave, BoxIdsThatNameAPathAreRefusedAndTheRunLoadsOnlyThePacksTemplates) {
  testsupport::RegistryPack pack;  // "../Characters" of this pack holds a template of its own
  testsupport::TempDataFolder folder;
  const auto file = folder.path() / "kr_bsv_lsave.dat";
  // Two ids climb out of the folder and Village is an ordinary one, so the test shows that
  // refusing the bad ids does not cost the good one.
  services::DictionaryBinaryHelper::WriteStringBool(
      services::StringBoolMap{{"..", true}, {"Village", true}, {"../../../somewhere", true}}, file);
  // Taken before anything loads the save, to compare the bytes at the end.
  const auto stored = savebytes::readFile(file);

  engine::LogCapture log;
  auto boxes = services::BoxesSaveHelper::BoxesUnlocked();
  // Base and Forest are not in the file; they are listed because those boxes are free.
  EXPECT_EQ(boxes, (std::vector<std::string>{"Base", "Forest", "Village"}));
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "\"..\", which is not a box id"));
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "\"../../../somewhere\", which is not a box id"));

  // The registry must exist before OnRunStart is raised, as it fills its list in answer to that
  // event.
  auto* registry = engine::Object::create("Characters")->addComponent<world::PrefabsManager>();
  registry->resourceFolders = {"Characters"};
  world::RunSeed seed(1, "base_Hero", joined(boxes), "", 1, 2);
  world::LevelManager levels;
  world::GameContext::OnRunStart.raise();
  EXPECT_EQ(registry->prefabsList, (std::vector<std::string>{"base_Hero", "forest_Goblin", "forest_Owl",
                                                             "forest_bat", "village_Guard"}));
  EXPECT_EQ(savebytes::readFile(file), stored);  // refused, not erased
}

}  // namespace
