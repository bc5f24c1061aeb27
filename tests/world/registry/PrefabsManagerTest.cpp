/*
 * Checks the registry that loads templates box by box from content folders and finds them by id,
 * by box and name, by environment or at random. Most tests load the Base and Forest boxes of a
 * small content pack and compare the ordered key list, the templates returned and the messages
 * logged. They also cover ids and folders that name a path, values of the wrong type, loading on
 * demand and loading at the start of a run. The order of boxes, folders and file names matters,
 * because it fixes both the key order and which duplicate wins.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/time/Random.h"
#include "world/GameContext.h"
#include "world/RunSeed.h"
#include "world/WorldComponents.h"
#include "world/level/LevelManager.h"
#include "world/registry/ElementsManager.h"
#include "world/registry/PrefabsManager.h"
#include "world/registry/RegistryFixture.h"

using engine::LogCapture;
using engine::LogLevel;
using world::PrefabsManager;
using world::TemplatePtr;

namespace {

// Records what the registry held when OnInit ran.
struct RecordingManager : PrefabsManager {
  int initCalls = 0;
  std::size_t keysAtInit = 0;
  void OnInit() override {
    ++initCalls;
    // Keeping the size at this moment shows that OnInit runs after loading: a call made too early
    // would record 0.
    keysAtInit = prefabsList.size();
  }
};

// Joins id and tag as in "forest_bat/elements", because two templates may share an id and the tag
// tells which one was listed.
std::vector<std::string> ids(const std::vector<TemplatePtr>& prefabs) {
  std::vector<std::string> found;
  for (const auto& prefab : prefabs)
    found.push_back(prefab->field(PrefabsManager::kEntityClass, "id")->get<std::string>() + "/" +
                    prefab->root().value("tag", ""));
  return found;
}

class PrefabsManagerTest : public ::testing::Test {
 protected:
  PrefabsManagerTest() {
    // The pack member is built before this body, so the runtime and the content folder are ready
    // when the object is created.
    manager = engine::Object::create("Registry")->addComponent<RecordingManager>();
    // Folders are read in this order, so an Elements template replaces a Characters template with
    // the same id.
    manager->resourceFolders = {"Characters", "Elements"};
  }
  testsupport::RegistryPack pack;
  RecordingManager* manager;
};

TEST_F(PrefabsManagerTest, LoadsBoxesFolderByFolderInByteWiseNameOrder) {
  manager->InitPrefabs({"Base", "Forest"});

  // Upper case sorts before lower case; a replaced id keeps its first place; a template
  // without a board entity and the nested folder are not loaded.
  EXPECT_EQ(manager->prefabsList,
            (std::vector<std::string>{"base_Hero", "forest_Goblin", "forest_Owl", "forest_bat", "forest_Rock"}));
  EXPECT_EQ(manager->initCalls, 1);
  EXPECT_EQ(manager->keysAtInit, 5u);
  EXPECT_EQ(manager->GameObject("forest_bat")->root().value("tag", ""), "elements")
      << "the template loaded last wins";
}

TEST_F(PrefabsManagerTest, ListsTemplatesUnderEveryEnvironmentOfTheirText) {
  // Both forest_bat templates show up below: the replaced one stays listed under Forest and
  // Village, while the later one is listed under Mine, although a look-up by id gives the later
  // one alone.
  manager->InitPrefabs({"Base", "Forest"});
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"Forest", {"forest_Goblin/", "forest_Owl/", "forest_bat/characters", "forest_Rock/"}},
      {"Village", {"forest_bat/characters"}},
      {" Village", {"forest_Owl/"}},  // no trimming
      {"Mine", {"forest_bat/elements"}},
      {"", {"base_Hero/"}},  // an empty text lists the template under the empty name
      {"Desert", {}},
  };
  for (const auto& [env, expected] : cases)
    EXPECT_EQ(ids(manager->GameObjectsFromEnvironment(env)), expected) << "environment \"" << env << "\"";
}

TEST_F(PrefabsManagerTest, FindsTemplatesByIdOrByBoxAndName) {
  manager->InitPrefabs({"Base", "Forest"});
  LogCapture log;
  TemplatePtr goblin = manager->GameObject("forest_Goblin");
  ASSERT_TRUE(goblin);
  EXPECT_EQ(manager->GameObject("forest", "Goblin"), goblin);
  // The id is split at "_": box "forest", name "Goblin", and "Chief" plays no part.
  EXPECT_EQ(manager->GameObject("forest_Goblin_Chief"), goblin) << "pieces after the name are ignored";
  EXPECT_EQ(log.count(LogLevel::Error), 0);
}

TEST_F(PrefabsManagerTest, MissingOrMalformedIdsAreLoggedAndGiveNone) {
  manager->InitPrefabs({"Base", "Forest"});
  const std::pair<std::string, std::string> cases[] = {
      {"forestGoblin", "forestGoblin"},  // no "_": the id itself is the message
      {"forest_Missing", "Impossible de charger forest_Missing"},
      {"forest_Deep", "Impossible de charger forest_Deep"},  // only in a nested folder
  };
  for (const auto& [id, message] : cases) {
    // A new capture for each id, so that exactly one record can be demanded.
    LogCapture log;
    EXPECT_FALSE(manager->GameObject(id)) << id;
    ASSERT_EQ(log.records().size(), 1u) << id;
    EXPECT_EQ(log.records()[0].level, LogLevel::Error);
    EXPECT_EQ(log.records()[0].message, message);
  }
}

TEST_F(PrefabsManagerTest, IdsThatNameAPathNeverReachTheFileSystem) {
  // ".._Secret" would be read from "../Characters/.._Secret", outside the pack.
  for (const auto& [box, name] : {std::pair{"..", "Secret"}, {"Forest/Characters", "Goblin"}, {"Forest", "a\\b"}}) {
    LogCapture log;
    EXPECT_FALSE(manager->GameObject(box, name)) << box << " " << name;
    EXPECT_TRUE(log.contains(LogLevel::Error, std::string("Impossible de charger ") + box + "_" + name));
  }
}

// "..", "Characters" would load "../Characters/.._Secret", outside the pack.
TEST_F(PrefabsManagerTest, BoxIdsAndFoldersThatNameAPathAreRefused) {
  LogCapture log;
  // The valid box stands between two refused ones, which shows that a refusal skips that entry and
  // loading goes on.
  manager->InitPrefabs({"..", "Base", "../pack/Base"});
  EXPECT_EQ(manager->prefabsList, std::vector<std::string>{"base_Hero"});
  EXPECT_TRUE(log.contains(LogLevel::Error, "Box id \"..\" is not a plain name"));
  EXPECT_TRUE(log.contains(LogLevel::Error, "Box id \"../pack/Base\" is not a plain name"));

  log.clear();
  manager->resourceFolders = {"../../registry/Characters", "Characters"};
  // The box id is a plain name here, so it is the folder check that has to refuse.
  manager->InitBoxPrefabs("Forest");
  EXPECT_FALSE(manager->prefabsById.contains(".._Secret"));
  EXPECT_TRUE(log.contains(LogLevel::Error, "Resource folder \"../../registry/Characters\""));
}

TEST(PrefabsManagerContent, TemplatesWithAValueOfTheWrongTypeAreLeftOutAndNamed) {
  // Uses a pack of its own, which is why this test is not built on the fixture.
  testsupport::RegistryPack pack("registry/typed");
  world::registerWorldComponents();  // fields are checked against their classes
  auto* manager = engine::Object::create("Registry")->addComponent<PrefabsManager>();
  manager->resourceFolders = {"Elements"};
  LogCapture log;
  manager->InitPrefabs({"Forest"});
  EXPECT_EQ(manager->prefabsList, std::vector<std::string>{"forest_Rock"});
  EXPECT_EQ(manager->GameObjectsFromEnvironment("Forest").size(), 1u);
  // The message gives the file and the place inside it: here the name at the top level, in the
  // next line a field of the first component.
  EXPECT_TRUE(log.contains(LogLevel::Error, "Forest/Elements/forest_Bush.json#/name"));
  EXPECT_TRUE(log.contains(LogLevel::Error, "Forest/Elements/forest_Oak.json#/components/0/environments"));

  // Asking for the id directly tries to load the file again, and the same type check has to stop
  // it.
  EXPECT_FALSE(manager->GameObject("forest_Oak")) << "not loaded on demand either";
  EXPECT_TRUE(log.contains(LogLevel::Error, "Impossible de charger forest_Oak"));
}

TEST_F(PrefabsManagerTest, TemplatesOfOtherBoxesLoadOnDemandFromTheFirstFolderHoldingThem) {
  manager->InitPrefabs({"Base", "Forest"});
  TemplatePtr guard = manager->GameObject("village_Guard");
  ASSERT_TRUE(guard);
  EXPECT_EQ(guard->root().value("tag", ""), "characters");
  EXPECT_EQ(manager->GameObject("village", "Guard"), guard) << "stored under its key";
  // Still the five keys of Base and Forest, although the guard can now be found by id.
  EXPECT_EQ(manager->prefabsList.size(), 5u) << "on-demand templates are not drawn by summoning";
}

TEST_F(PrefabsManagerTest, AnEnabledRegistryLoadsTheRunsBoxesWhenTheRunStarts) {
  auto* registry = engine::Object::create("Elements")->addComponent<RecordingManager>();
  registry->resourceFolders = {"Characters"};
  // The box list is "Village,Forest" and the expected keys follow that order. Base is not in it,
  // so base_Hero is missing even though it is named as the hero.
  world::RunSeed seed(1, "base_Hero", "Village,Forest", "", 1, 2);
  world::LevelManager levels;

  world::GameContext::OnRunStart.raise();
  EXPECT_EQ(registry->prefabsList,
            (std::vector<std::string>{"village_Guard", "forest_Goblin", "forest_Owl", "forest_bat"}));
  EXPECT_EQ(registry->initCalls, 1);

  registry->object()->setActive(false);
  // The count stays at 1 because deactivating the object ended its listening; a registry that
  // still listened would reach 2.
  world::GameContext::OnRunStart.raise();
  EXPECT_EQ(registry->initCalls, 1) << "a disabled registry does not listen";
}

TEST_F(PrefabsManagerTest, WithoutALevelManagerTheRunHasNoBoxes) {
  LogCapture log;
  // Without arguments the boxes come from the level manager. OnInit is still called when there is
  // none, with an empty registry.
  manager->InitPrefabs();
  EXPECT_TRUE(manager->prefabsList.empty());
  EXPECT_EQ(manager->initCalls, 1);
  EXPECT_TRUE(log.contains(LogLevel::Error, "No level manager"));
}

// Answers the lower bound and records the bounds asked.
struct BoundsRecorder : engine::RandomSource {
  int low = -1, high = -1;
  int range(int a, int b) override {
    low = a;
    high = b;
    // The highest value below the upper bound, so the draw lands on the last key: bounds 0 and 5
    // give index 4, forest_Rock.
    return b - 1;
  }
  float range(float a, float) override { return a; }
};

TEST_F(PrefabsManagerTest, RandomIdIsDrawnOverEveryRegisteredKey) {
  BoundsRecorder source;
  // The recorder answers random draws while this object lives.
  engine::ScopedRandom shared(source);
  EXPECT_EQ(manager->TotallyRandomGameObjectId(), "") << "nothing registered yet";

  manager->InitPrefabs({"Base", "Forest"});
  EXPECT_EQ(manager->TotallyRandomGameObjectId(), "forest_Rock");
  EXPECT_EQ(source.low, 0);
  // The upper bound is the number of keys and is itself excluded.
  EXPECT_EQ(source.high, 5);
}

TEST_F(PrefabsManagerTest, RegistryInstanceIsTheLastCreatedAndClearsWhenDestroyed) {
  auto* first = engine::Object::create("First")->addComponent<world::ElementsManager>();
  auto* second = engine::Object::create("Second")->addComponent<world::ElementsManager>();
  EXPECT_EQ(world::ElementsManager::instance, second);
  first->object()->destroy();
  pack.runtime.destroyPending();
  // The first registry must not clear the pointer on its way out, since it already belongs to the
  // second.
  EXPECT_EQ(world::ElementsManager::instance, second);
  second->object()->destroy();
  pack.runtime.destroyPending();
  EXPECT_EQ(world::ElementsManager::instance, nullptr);
}

}  // namespace
