/*
 * Supplies the surroundings in which stage generation can be tested without the real game: a
 * context that records requests, simple character components and a fixture with board, run and
 * level. StageTest installs its StageContext as the game context, so the generation code reaches
 * the test's hero, templates and counters through it. A test normally calls StartRun, then
 * MakeBoard, then MakeLevel, and runs one generation step. Random sources are re-seeded for the
 * stage, so the draws of a step can be repeated on a second source with the same seed.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/ContentFolder.h"
#include "engine/objects/EngineComponents.h"
#include "engine/objects/Resources.h"
#include "engine/objects/Runtime.h"
#include "engine/objects/Template.h"
#include "world/GameData.h"
#include "world/RunSeed.h"
#include "world/SeededRandom.h"
#include "world/WorldComponents.h"
#include "world/board/BoardRoles.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/level/LevelForSeedV1.h"
#include "world/level/LevelManager.h"
#include "world/level/LevelPlanContext.h"
#include "world/level/LevelTemplate.h"
#include "world/registry/ElementsManager.h"
#include "support/ForestBoard.h"

namespace leveltest {

// Stand-ins for the character components of later rules: what stage generation reads of them.
struct TestCharacter : world::GameComponent, world::CharacterRole {
  // A template that gives no threat value gets 1.
  int threatValue = 1;
  std::string portrait;
  bool OnEvent(const std::string&, world::EventArgs*) override { return false; }
  // Ties the keys used in template text to the members. Without it the values written by
  // AddCharacter would never reach the component.
  static void describeFields(engine::Fields<TestCharacter>& f) {
    f.add("threatValue", &TestCharacter::threatValue).add("portrait", &TestCharacter::portrait);
  }
};
struct TestPNJ : world::GameComponent {
  int pnjRarity = 0;
  bool OnEvent(const std::string&, world::EventArgs*) override { return false; }
  static void describeFields(engine::Fields<TestPNJ>& f) { f.add("pnjRarity", &TestPNJ::pnjRarity); }
};
// Carries no data: having this component is what marks a character as one that can be improved.
struct TestImprovable : world::GameComponent {
  bool OnEvent(const std::string&, world::EventArgs*) override { return false; }
};

// The run around the stage: stage number, hero, character templates by environment, and what
// the generation asked of the characters and the loot.
class StageContext : public world::LevelPlanContext {
 public:
  int stage = 1;
  // Set by MakeBoard and not owned here. It belongs to an object on the board and is no longer
  // valid once that board is destroyed.
  world::InGameEntity* hero = nullptr;
  std::map<std::string, std::vector<std::shared_ptr<const engine::Template>>> characters;
  std::vector<std::string> spawned;
  int improveCalls = 0;
  std::vector<std::pair<std::optional<world::RarityLevel>, std::string>> drops;
  // Calls to the controller, the sound manager and the tutorials, in order.
  std::vector<std::string> calls;

  world::InGameEntity* Hero() override { return hero; }
  int StageNumber() override { return stage; }
  // Searches the environments in name order and returns the first template with that name, or
  // null.
  std::shared_ptr<const engine::Template> CharacterTemplate(const std::string& id) override {
    for (const auto& [env, list] : characters)
      for (const auto& prefab : list)
        if (prefab->name() == id) return prefab;
    return nullptr;
  }
  std::vector<std::shared_ptr<const engine::Template>> CharacterTemplates(const std::string& env) override {
    // Uses find and not the index operator, so that asking about an unknown environment does not
    // add an empty entry that AllCharacterTemplates would then walk through.
    auto it = characters.find(env);
    return it == characters.end() ? std::vector<std::shared_ptr<const engine::Template>>{} : it->second;
  }
  std::vector<std::shared_ptr<const engine::Template>> AllCharacterTemplates() override {
    std::vector<std::shared_ptr<const engine::Template>> all;
    for (const auto& [env, list] : characters) all.insert(all.end(), list.begin(), list.end());
    return all;
  }
  world::InGameEntity* Spawn(const std::string& id, world::Square* square) override {
    auto prefab = CharacterTemplate(id);
    // An unknown id returns null and is not recorded, so `spawned` lists only characters that
    // really stand on a board.
    if (!prefab) return nullptr;
    auto* entity = prefab->instantiate()->getComponent<world::InGameEntity>();
    square->Grid()->PlaceInGameEntity(square, entity);
    spawned.push_back(id);
    return entity;
  }
  // "id levels" of every improvement asked for; each one reports `improveUses` as spent.
  std::vector<std::string> improved;
  // With the default of 0 no improvement costs anything, so a caller that loops until its power is
  // spent has to stop by its own bound.
  int improveUses = 0;
  int Improve(world::InGameEntity* character, int levels) override {
    ++improveCalls;
    improved.push_back(character->Id() + " " + std::to_string(levels));
    return improveUses;
  }
  // The stage's board, and the door questions asked (a screen takes them when `doorScreen`).
  world::GridWorld* mainGrid = nullptr;
  int doorQuestions = 0;
  bool doorScreen = false;
  world::GridWorld* MainGrid() override { return mainGrid; }
  bool AskDoorQuestion(const world::DoorQuestion&) override {
    ++doorQuestions;
    return doorScreen;
  }
  void UnlockLevel() override { calls.push_back("UnlockLevel"); }
  void StopMusic() override { calls.push_back("StopMusic"); }
  void PlayGameSound(const std::string& id) override { calls.push_back("Sound " + id); }
  void PlayEnvironmentMusic(const std::string& env) override { calls.push_back("Music " + env); }
  void PlayAwardMusic(const std::string& music) override { calls.push_back("AwardMusic " + music); }
  void DisplayTutorial(const std::string& id) override { calls.push_back("Tutorial " + id); }
  // Only notes the rarity and the environment; nothing is put on the square. An empty rarity is
  // recorded too.
  void DropLootByRarity(world::Square*, std::optional<world::RarityLevel> rarity, const std::string& env, bool,
                        world::SeededRandom*) override {
    drops.emplace_back(rarity, env);
  }

  // A computer character of the environment: "<env in lower case>_<name>".
  void AddCharacter(const std::string& env, const std::string& id, int threat, int rarity,
                    const std::string& extra = "") {
    // `extra` is pasted in straight after the third component, so it must start with a comma, as
    // in `, {"type": "Boss"}`. The id doubles as the template's name, which is what
    // CharacterTemplate compares.
    characters[env].push_back(engine::Template::parse(
        R"({"name": ")" + id + R"(", "components": [{"type": "InGameEntity", "id": ")" + id +
            R"(", "environments": ")" + env + R"("}, {"type": "Character", "threatValue": )" +
            std::to_string(threat) + R"(, "portrait": "portrait_)" + id + R"("}, {"type": "PNJ", "pnjRarity": )" +
            std::to_string(rarity) + "}" + extra + "]}",
        id));
  }
};

// A 6 x 8 board of bare squares with the hero on the bottom row, the fixture pack's elements
// registered, a run seed and a level plan over the fixture levels.
class StageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Component types have to be registered before any template that names them is parsed or
    // created.
    engine::registerEngineComponents();
    world::registerWorldComponents();
    auto& registry = engine::ComponentRegistry::instance();
    registry.add<TestCharacter>("Character");
    registry.add<TestPNJ>("PNJ");
    registry.add<TestImprovable>("ImprovableCharacter");
    engine::ContentFolder::set(std::string(UPWARD_TEST_FIXTURES) + "/levels");
    // Both caches outlive a single test. They are emptied after the content folder is set, so that
    // nothing loaded from another folder is served again.
    engine::Resources::clearCache();
    world::LevelTemplate::ClearCache();
    world::GameData::Reset();
    // Must follow Reset, which would otherwise undo it.
    world::GameData::greenChestRemaining = 2;
    auto* registries = engine::Object::create("Registries");
    elements = registries->addComponent<world::ElementsManager>();
    // The folders are set before InitPrefabs, which reads the element templates from them.
    elements->resourceFolders = {"Elements"};
    elements->InitPrefabs({"Base", "Forest"});
  }
  void TearDown() override {
    // The folder, the caches and the game data are shared by the whole program, so they are put
    // back for the tests that follow.
    engine::ContentFolder::set({});
    engine::Resources::clearCache();
    world::LevelTemplate::ClearCache();
    world::GameData::Reset();
  }

  // The run with these seeds, stage `stage` re-seeded as the controller does.
  void StartRun(int levelSeed, int stage) {
    context.stage = stage;
    // The run must exist before the manager, whose constructor already draws the plan from it.
    // Reinit comes last and wipes out those draws: StartRun(3, 1) leaves the level source at 3 + 1
    // = 4 with no sample taken.
    seed = std::make_unique<world::RunSeed>(1, "base_Hero", "Forest", "forest_Boss", 7, levelSeed);
    manager = std::make_unique<world::LevelManager>();
    seed->Reinit(stage);
  }

  world::GridWorld& MakeBoard(int cols = 6, int rows = 8) {
    // Overwrites the pointer to the previous board without destroying it. Tests that loop destroy
    // the old board themselves before the next call.
    grid = testsupport::ForestBoard(cols, rows);
    auto* heroObject = engine::Object::create("Hero");
    context.hero = heroObject->addComponent<world::InGameEntity>();
    context.hero->id = "base_Hero";
    heroObject->addComponent<TestCharacter>();
    // The hero stands in column 0 of the bottom row, which is square (0, 7) on the default board.
    // That square is therefore not free for elements.
    grid->PlaceInGameEntity(grid->Square(0, rows - 1), context.hero);
    return *grid;
  }

  // A level of the environment with these character weights.
  std::unique_ptr<world::LevelForSeedV1> MakeLevel(std::vector<float> charactersMax = {0, 50, 50},
                                                   const std::string& env = "Forest") {
    auto level = std::make_shared<world::LevelTemplate>();
    level->environment = env;
    level->charactersMax = std::move(charactersMax);
    return std::make_unique<world::LevelForSeedV1>(level);
  }

  int Count(const std::string& id) const {
    int n = 0;
    for (world::Square* square : grid->Squares())
      for (const world::InGameEntity* e : {square->Element(), square->Character()})
        if (e && e->Id() == id && !e->object()->destroyRequested()) ++n;
    return n;
  }

  // Needs StartRun first, as there is no run before it.
  world::SeededRandom& L() { return seed->RandomLevelGeneration(); }

  engine::Runtime runtime;
  StageContext context;
  // Holds on to `context`, so it is declared after it: members are built in this order and
  // destroyed in reverse, which removes the installation before the context goes.
  world::ScopedGameContext installed{context};
  world::ElementsManager* elements = nullptr;
  world::GridWorld* grid = nullptr;
  std::unique_ptr<world::RunSeed> seed;
  std::unique_ptr<world::LevelManager> manager;
};

// True when the source's next sample is that of a fresh source of that seed after `draws`.
inline bool DrewExactly(world::SeededRandom& source, int seed, int draws) {
  // Uses up one sample of the source under test, so it belongs at the end of a check or before a
  // new Reinit.
  world::SeededRandom expected(seed);
  for (int i = 0; i < draws; ++i) expected.Sample();
  return source.Sample() == expected.Sample();
}

}  // namespace leveltest
