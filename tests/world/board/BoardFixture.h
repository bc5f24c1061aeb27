/*
 * Provides the ground that board tests stand on: role components with no behaviour of their own, a
 * game context that records calls, and helpers that build entities and boards in code. BoardTest
 * sets up runtime, context and registries before a test body runs. A test then registers elements
 * or places entities, acts on the grid, and reads the outcome from the squares, from context.calls
 * or from an EventLog journal.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/objects/EngineComponents.h"
#include "engine/time/FrameDriver.h"
#include "engine/objects/Runtime.h"
#include "world/GameContext.h"
#include "world/GameData.h"
#include "world/RunSeed.h"
#include "world/WorldComponents.h"
#include "world/board/BoardRoles.h"
#include "world/registry/DepositableManager.h"
#include "world/registry/ElementsManager.h"
#include "world/registry/SurfacesManager.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/core/GameComponent.h"
#include "support/ForestBoard.h"

namespace boardtest {

using Journal = std::vector<std::string>;

// Board roles as the later rules will carry them.
struct Character : world::GameComponent, world::CharacterRole {
  bool OnEvent(const std::string&, world::EventArgs*) override { return false; }
};
// Derives from Character, so one component answers to both roles.
struct Enormous : Character, world::EnormousRole {};
// The answers come from plain fields, so a test can change rarity, owner or type on a placed
// piece.
struct Loot : world::GameComponent, world::LootRole {
  world::RarityLevel rarity = world::RarityLevel::BANAL;
  bool owned = false;
  std::string type = "weapon";
  bool OnEvent(const std::string&, world::EventArgs*) override { return false; }
  world::RarityLevel Rarity() const override { return rarity; }
  bool HasOwner() const override { return owned; }
  std::string LootType() const override { return type; }
};
struct Surface : world::GameComponent, world::SurfaceRole {
  bool OnEvent(const std::string&, world::EventArgs*) override { return false; }
};
struct Depositable : world::GameComponent, world::DepositableRole {
  bool OnEvent(const std::string&, world::EventArgs*) override { return false; }
};
struct Destroyable : world::GameComponent, world::DestroyableRole {
  bool OnEvent(const std::string&, world::EventArgs*) override { return false; }
};
struct Breakable : world::GameComponent, world::BreakableRole {
  bool validPath = true;
  bool OnEvent(const std::string&, world::EventArgs*) override { return false; }
  bool IsValidPath() const override { return validPath; }
};
struct Unalterable : world::GameComponent, world::UnalterableRole {
  bool OnEvent(const std::string&, world::EventArgs*) override { return false; }
};
struct Weapon : world::GameComponent, world::WeaponRole {
  bool OnEvent(const std::string&, world::EventArgs*) override { return false; }
};
struct Bounce : world::GameComponent, world::BounceRole {
  bool OnEvent(const std::string&, world::EventArgs*) override { return false; }
};

// The roles under names templates can use.
inline void registerTestRoles() {
  // The registry is a singleton and BoardTest's constructor comes here for each test. Enormous,
  // Depositable, Destroyable and Weapon get no name here; tests attach them by type through entity
  // or place.
  auto& registry = engine::ComponentRegistry::instance();
  registry.add<Character>("TestCharacter");
  registry.add<Loot>("TestLoot");
  registry.add<Surface>("TestSurface");
  registry.add<Breakable>("TestBreakable");
  registry.add<Unalterable>("TestUnalterable");
  registry.add<Bounce>("TestBounce");
}

// A board-object template built in code: an InGameEntity with the id, then the named roles.
inline std::shared_ptr<const engine::Template> boardTemplate(const std::string& id, bool walkable,
                                                             std::vector<std::string> roles = {}) {
  nlohmann::json components = nlohmann::json::array();
  components.push_back({{"type", "InGameEntity"}, {"id", id}, {"environments", "Forest"}, {"isWalkable", walkable}});
  for (const auto& role : roles) components.push_back({{"type", role}});
  return std::make_shared<engine::Template>(nlohmann::json{{"name", id}, {"components", components}}, id, "code:" + id);
}

// Writes every event it sees into a journal, with the direction argument when there is one,
// and answers the events listed in `answers`.
struct EventLog : world::GameComponent {
  // Must be set before the first event arrives and must outlive the component; log() sets it right
  // after adding the component.
  Journal* journal = nullptr;
  std::vector<std::string> answers;
  // Runs after the line is written and before the answer is looked up, so it can still change
  // answers for the event in hand.
  std::function<void(const std::string&)> action;
  bool OnEvent(const std::string& eventId, world::EventArgs* args) override {
    std::string line = eventId;
    // Just a lone int argument is written: OnMoveStep with 8 becomes "OnMoveStep(8)". With more
    // arguments, or one of another type, the bare event name stays.
    if (args && args->size() == 1)
      if (auto* value = std::get_if<int>(&args->values()[0])) line += "(" + std::to_string(*value) + ")";
    journal->push_back(line);
    if (action) action(eventId);
    return std::find(answers.begin(), answers.end(), eventId) != answers.end();
  }
};

// The run around the board: a hero, a stage, characters spawned from a table of sizes.
struct FakeContext : world::GameContext {
  world::InGameEntity* hero = nullptr;
  // Tests that need a first stage set this to 1 before generating the board.
  int stage = 2;
  bool award = false;
  bool boss = false;
  int numBoss = 0;
  Journal calls;
  // Optional hook that creates the character. Left empty, Spawn returns null, yet the call is
  // still recorded.
  std::function<world::InGameEntity*(const std::string&, world::Square*)> spawn;
  std::function<world::InGameEntity*(const std::string&, world::Square*)> drop;
  std::map<std::string, std::shared_ptr<const engine::Template>> lootTemplates;

  world::InGameEntity* Hero() override { return hero; }
  int StageNumber() override { return stage; }
  bool IsAwardLevel() override { return award; }
  bool IsBossLevel() override { return boss; }
  int NumBoss() override { return numBoss; }
  std::string CurrentEnvironment() override { return "Forest"; }
  void AlterateGrid(world::Level*, world::GridWorld&) override { calls.push_back("AlterateGrid"); }
  world::InGameEntity* Spawn(const std::string& id, world::Square* square) override {
    // Recorded before the hook runs, so the journal keeps the right order even when the hook
    // triggers further calls.
    calls.push_back("Spawn " + id);
    return spawn ? spawn(id, square) : nullptr;
  }
  // Changes nothing on the entity; the request is visible only in calls, such as "Improve
  // forest_Goblin 2".
  int Improve(world::InGameEntity* e, int levels) override {
    calls.push_back("Improve " + e->Id() + " " + std::to_string(levels));
    return 0;
  }
  world::InGameEntity* DropLoot(const std::string& id, world::Square* square, bool animated, world::SeededRandom*) override {
    calls.push_back("DropLoot " + id + (animated ? " animated" : ""));
    return drop ? drop(id, square) : nullptr;
  }
  // An id not in the table gives null, and lookups are not recorded in calls.
  std::shared_ptr<const engine::Template> LootTemplate(const std::string& id) override {
    auto found = lootTemplates.find(id);
    return found == lootTemplates.end() ? nullptr : found->second;
  }
  void PlayGameSound(const std::string& id) override { calls.push_back("Sound " + id); }
  void Discover(const std::string& id) override { calls.push_back("Discover " + id); }
};

// A fresh runtime, run state and context; boards and entities built in code.
class BoardTest : public ::testing::Test {
 protected:
  // Member order matters: the driver refers to the runtime and the scope refers to the context, so
  // each must be built after what it uses and is torn down before it.
  engine::Runtime runtime;
  engine::FrameDriver driver{runtime};
  FakeContext context;
  world::ScopedGameContext scopedContext{context};
  // Fixed seeds make each test's random draws repeatable. Being the last one constructed, it is
  // also what RunSeed::instance() returns, unless a test builds another.
  world::RunSeed seed{1, "base_Hero", "Base,Forest", "", 11, 22};

  BoardTest() {
    engine::registerEngineComponents();
    world::registerWorldComponents();
    registerTestRoles();
    // Reset here and again in the destructor, so data neither arrives from an earlier test nor
    // leaks into a later one.
    world::GameData::Reset();
    auto* registries = engine::Object::create("Registries");
    elements = registries->addComponent<world::ElementsManager>();
    surfaces = registries->addComponent<world::SurfacesManager>();
    registries->addComponent<world::DepositableManager>();
  }
  // The null initialisers run before the constructor body, so they do not wipe the pointers
  // assigned there.
  world::ElementsManager* elements = nullptr;
  world::SurfacesManager* surfaces = nullptr;

  // Makes the id known to the elements registry without placing anything; a second call with the
  // same id replaces the template.
  void element(const std::string& id, bool walkable = false, std::vector<std::string> roles = {}) {
    elements->prefabsById[id] = boardTemplate(id, walkable, std::move(roles));
  }
  ~BoardTest() override { world::GameData::Reset(); }

  // A board with every row (the bottom one too, unless asked otherwise), linked.
  world::GridWorld* board(int cols = 6, int rows = 8, bool bottomRow = true) {
    return testsupport::ForestBoard(cols, rows, bottomRow);
  }

  // A bare board object not yet on a board; R is a role component to add (void for none).
  template <class Role = void>
  world::InGameEntity* entity(const std::string& id, world::Point size = {1, 1}, bool walkable = false) {
    auto* node = engine::Object::create(id);
    auto* e = node->addComponent<world::InGameEntity>();
    e->id = id;
    e->size = size;
    e->isWalkable = walkable;
    // Resolved at compile time, so addComponent is never instantiated with void.
    if constexpr (!std::is_void_v<Role>) node->addComponent<Role>();
    return e;
  }

  template <class Role = void>
  world::InGameEntity* place(world::GridWorld* grid, int col, int row, const std::string& id,
                             world::Point size = {1, 1}, bool walkable = false) {
    auto* e = entity<Role>(id, size, walkable);
    // EXPECT rather than ASSERT, because ASSERT needs a function returning void. A refused
    // placement is reported with the id, and the unplaced entity is still returned.
    EXPECT_TRUE(grid->PlaceInGameEntity(grid->Square(col, row), e)) << id;
    return e;
  }

  world::InGameEntity* hero(world::GridWorld* grid, int col, int row) {
    // Also makes this entity the one context.Hero() returns, replacing any earlier hero.
    context.hero = place<Character>(grid, col, row, "base_Hero");
    return context.hero;
  }

  // Keeps the address of the journal, which must live as long as the entity can receive events.
  // The returned component lets the test set answers or an action.
  EventLog* log(world::InGameEntity* e, Journal& journal) {
    auto* l = e->object()->addComponent<EventLog>();
    l->journal = &journal;
    return l;
  }
};

// (column, row) of each square, for readable expectations.
inline std::vector<std::pair<int, int>> coords(const std::vector<world::Square*>& squares) {
  std::vector<std::pair<int, int>> out;
  // Column comes first, as in grid->Square(col, row), and the order of the input is kept.
  for (auto* s : squares) out.emplace_back(s->ColumnIndex(), s->RowIndex());
  return out;
}

using Coords = std::vector<std::pair<int, int>>;

}  // namespace boardtest
