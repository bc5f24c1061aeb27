/*
 * Provides the common ground of the loot tests: a runtime, a loot manager, a four by four board,
 * and a game context that records sounds and discoveries. Helpers make loots and characters and
 * place them on the current board. Each character made here carries a spy, and all of these write
 * to one journal, which the filters read back by prefix. Static state such as GameData and the
 * language texts is cleared at both ends of a test.
 */
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/objects/ContentFolder.h"
#include "engine/time/FrameDriver.h"
#include "engine/objects/Object.h"
#include "engine/objects/Runtime.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/objects/Template.h"
#include "loot/Loot.h"
#include "loot/LootComponents.h"
#include "loot/LootManager.h"
#include "loot/carriers/LootCarrier.h"
#include "services/Lang.h"
#include "support/MakeLoot.h"
#include "support/ScopedEnvironment.h"
#include "world/GameContext.h"
#include "world/GameData.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/core/IntObject.h"
#include "support/ForestBoard.h"

namespace loottest {

using Journal = std::vector<std::string>;

// Writes "label:event" for every event it receives; answers what `answers` says for that id.
struct Spy : world::GameComponent {
  std::string label;
  // Null until SpyOn sets it: a spy without a journal writes nothing but still reacts and answers.
  Journal* journal = nullptr;
  // An event id missing here is answered with false.
  std::map<std::string, bool> answers;
  // Runs after the event is noted and before the answer is looked up, so it can still change the
  // answer to the same event.
  std::function<void(const std::string&, world::EventArgs*)> react;
  bool OnEvent(const std::string& eventId, world::EventArgs* args) override {
    if (journal) journal->push_back(label + ":" + eventId);
    if (react) react(eventId, args);
    auto it = answers.find(eventId);
    return it != answers.end() && it->second;
  }
  std::string EffectDescription() override { return description; }
  std::string RunicUpgradeDescription() override { return preview; }
  std::string description;
  std::string preview;
};

// Adds to a value query of the holder ("LootsNumberMax" + type).
struct Modifier : world::GameComponent {
  std::string query;
  int add = 0;
  // Changes the number inside the arguments, where the asker reads it back: with add at 2, a limit
  // of 1 becomes 3. It answers false even when it has added something.
  bool OnEvent(const std::string& eventId, world::EventArgs* args) override {
    if (eventId == query && args)
      if (auto* value = args->get<world::IntObject>(0)) value->Add(add);
    return false;
  }
};

struct FakeGame : world::GameContext {
  // Null means that no character counts as the hero; a test sets it when it needs one.
  world::InGameEntity* hero = nullptr;
  int numBoss = 0;
  Journal sounds;
  Journal discovered;
  world::InGameEntity* Hero() override { return hero; }
  int NumBoss() override { return numBoss; }
  void PlayGameSound(const std::string& id) override { sounds.push_back(id); }
  void PlayRandomizedSingle(const engine::ClipRef& clip) override { sounds.push_back(clip.id); }
  void Discover(const std::string& id) override { discovered.push_back(id); }
};

class LootTest : public ::testing::Test {
 protected:
  // Order matters here: members are built from top to bottom and destroyed in reverse. The journal
  // and the game thus outlive the runtime, whose components point to them, and the driver goes
  // before the runtime it refers to.
  Journal journal;
  FakeGame game;
  world::ScopedGameContext scopedGame{game};
  // Fixes the language, so expected texts do not depend on the machine's locale.
  testsupport::ScopedEnvironment english{testsupport::localeOnly({{"LANG", "en_GB.UTF-8"}})};
  engine::Runtime runtime;
  engine::FrameDriver driver{runtime};
  // Plain pointers that the fixture never deletes; they dangle if a test destroys the object
  // behind them.
  loot::LootManager* manager = nullptr;
  world::GridWorld* grid = nullptr;

  LootTest() {
    loot::registerLootComponents();
    world::GameData::Reset();
    engine::ContentFolder::set(std::string(UPWARD_TEST_FIXTURES) + "/loot");
    // Texts loaded by an earlier test must not linger under the new folder and locale.
    services::Lang::Unload();
    manager = engine::Object::create("Loots")->addComponent<loot::LootManager>();
    grid = Board(4, 4);
  }
  ~LootTest() override {
    engine::ContentFolder::set("");
    services::Lang::Unload();
    world::GameData::Reset();
  }

  // Does not change grid: a test that wants the helpers to use the new board assigns it itself.
  world::GridWorld* Board(int cols, int rows) { return testsupport::ForestBoard(cols, rows); }
  world::Square* At(int col, int row) const { return grid->Square(col, row); }

  template <class Kind>
  Kind* Make(const std::string& id, world::RarityLevel rarity = world::RarityLevel::BANAL) {
    return testsupport::MakeLoot<Kind>(id, rarity);
  }
  template <class Kind>
  Kind* Lying(const std::string& id, int col, int row, world::RarityLevel rarity = world::RarityLevel::BANAL) {
    Kind* kind = Make<Kind>(id, rarity);
    // ASSERT cannot be used in a function that returns a value, so a refused placement is reported
    // and the loot is returned all the same.
    EXPECT_TRUE(grid->PlaceInGameEntity(At(col, row), kind->Entity()));
    return kind;
  }

  Spy* SpyOn(engine::Object* node, const std::string& label) {
    auto* spy = node->addComponent<Spy>();
    spy->label = label;
    spy->journal = &journal;
    return spy;
  }

  // A character with a spy first (it hears what the holder hears), not on a board yet.
  world::InGameEntity* Character(const std::string& id, world::Point size = {1, 1}) {
    auto* node = engine::Object::create(id);
    auto* entity = node->addComponent<world::InGameEntity>();
    entity->id = id;
    entity->size = size;
    node->addComponent<engine::SpriteRenderer>()->sortingOrder = 20;
    SpyOn(node, id);
    return entity;
  }
  // The given square is the low corner of a larger character: size {2, 1} at (1, 1) covers (1, 1)
  // and (2, 1).
  world::InGameEntity* CharacterAt(const std::string& id, int col, int row, world::Point size = {1, 1}) {
    auto* entity = Character(id, size);
    EXPECT_TRUE(grid->PlaceInGameEntity(At(col, row), entity));
    return entity;
  }
  template <class Carrier>
  Carrier* Give(world::InGameEntity* holder, int limit = 1) {
    auto* carrier = holder->object()->addComponent<Carrier>();
    // Replaces the carrier's own default once the component has been added.
    carrier->lootsNumberMax = limit;
    return carrier;
  }

  // Registers a template with the loot registry, as a box folder would.
  void Register(const std::string& id, const std::string& json) {
    manager->prefabsById[id] = engine::Template::parse(json, id + ".json");
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(manager->prefabsById[id]) << id;
  }

  Journal Only(const std::string& prefix) const {
    Journal picked;
    // Matches at the start of the entry only, so "hero:" does not pick up an entry that merely
    // contains it.
    for (const auto& line : journal)
      if (line.rfind(prefix, 0) == 0) picked.push_back(line);
    return picked;
  }
  // The same without the value queries the carriers ask as they go.
  Journal Events(const std::string& prefix) const {
    // The words are searched in the whole entry, label included, so a character or event with
    // "Value" in its name disappears as well.
    Journal picked;
    for (const auto& line : Only(prefix))
      if (line.find("LootsNumberMax") == std::string::npos && line.find("Value") == std::string::npos)
        picked.push_back(line);
    return picked;
  }
  // Carries out pending destruction without letting any time pass.
  void EndFrame() { runtime.destroyPending(); }
};

}  // namespace loottest
