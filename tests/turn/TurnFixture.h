/*
 * Gives the turn tests a small running world: fakes for the game and turn contexts, an engine
 * runtime, and helpers that build characters and put them on a board. Characters are assembled in
 * code from a Sheet, then placed and, for computer ones, handed to the characters manager. What
 * happens to them ends up as text in journals: the Script component writes the events its object
 * receives, and the fake controller writes the calls made on it. Tests steer the answers by
 * setting plain fields on the fakes or reactions on a Script, and then compare journal lines.
 */
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/EngineComponents.h"
#include "engine/time/FrameDriver.h"
#include "engine/objects/Runtime.h"
#include "engine/objects/Template.h"
#include "turn/TurnComponents.h"
#include "turn/TurnContext.h"
#include "turn/characters/Character.h"
#include "turn/characters/CharactersManager.h"
#include "turn/characters/Hero.h"
#include "turn/characters/PNJ.h"
#include "world/GameContext.h"
#include "world/GameData.h"
#include "world/WorldComponents.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/core/EntitySimpleStruct.h"
#include "world/health/DamageObject.h"
#include "world/health/IsAlive.h"
#include "support/ForestBoard.h"

namespace turntest {

using Journal = std::vector<std::string>;

// Writes "label:event" for every event its object receives and runs the reaction scripted
// for that event; the answer is the reaction's.
struct Script : world::GameComponent {
  // Written before the colon of each entry; Make() sets it to the character's id.
  std::string label;
  // Not owned. When it is null nothing is written, but the reactions still run.
  Journal* journal = nullptr;
  // Keyed by the exact event id. An event without a reaction is answered with false, as if the
  // component had ignored it.
  std::map<std::string, std::function<bool(world::EventArgs*)>> on;
  bool OnEvent(const std::string& eventId, world::EventArgs* args) override {
    // The entry is written before the reaction runs, so events fired from inside a reaction come
    // later in the journal.
    if (journal) journal->push_back(label + ":" + eventId);
    auto reaction = on.find(eventId);
    return reaction != on.end() && reaction->second(args);
  }
};

// Walks where "MoveToSquare" asks, one square, as the walker of a real character does.
struct Legs : world::GameComponent {
  bool OnEvent(const std::string& eventId, world::EventArgs* args) override {
    // The null check comes before args is read, since events can be sent without arguments.
    if (eventId != "MoveToSquare" || !args) return false;
    auto* self = object()->getComponent<world::InGameEntity>();
    return self->MoveToSquare(args->get<world::Square>(0), 1);
  }
};

// The run around the characters: the hero and the stage.
struct FakeGameContext : world::GameContext {
  world::InGameEntity* hero = nullptr;
  int stage = 1;
  int numBoss = 0;
  Journal improved;
  world::InGameEntity* Hero() override { return hero; }
  int StageNumber() override { return stage; }
  int NumBoss() override { return numBoss; }
  int Improve(world::InGameEntity* e, int levels) override {
    // Records the request as "id levels" and leaves the entity as it is, so a test checks that the
    // improvement was asked for, not its effect.
    improved.push_back(e->Id() + " " + std::to_string(levels));
    return 0;
  }
};

// The game controller and services, recording what the characters ask of them.
struct FakeTurnContext : turn::TurnContext {
  Journal calls;
  bool storm = false;
  bool gameOver = false;
  bool controller = true;
  world::GridWorld* mainGrid = nullptr;
  // Optional hook, run after "EndIATurn" has been recorded, with which a test can carry on the
  // turn cycle at the point where the computer side finishes.
  std::function<void()> onEndIATurn;
  bool ControllerExists() override { return controller; }
  world::GridWorld* MainGrid() override { return mainGrid; }
  void EndIATurn() override {
    calls.push_back("EndIATurn");
    if (onEndIATurn) onEndIATurn();
  }
  void NewTurn() override { calls.push_back("NewTurn"); }
  // The flag is turned into one of two distinct entries, so a journal comparison shows which side
  // was given the turn.
  void SetIsHeroTurn(bool on) override { calls.push_back(on ? "IsHeroTurn" : "NotHeroTurn"); }
  void ReviveScreen(const world::EntitySimpleStruct& k) override { calls.push_back("ReviveScreen " + k.entityId); }
  void GameOver(const world::EntitySimpleStruct& k) override { calls.push_back("GameOver " + k.entityId); }
  bool StormIsVisible() override { return storm; }
  bool IsGameOver() const override { return gameOver; }
  void AddRunicPoints(int n) override { calls.push_back("RunicPoints " + std::to_string(n)); }
  void CreatureDestroyed() override { calls.push_back("CreatureDestroyed"); }
  void DisplayTutorial(const std::string& id) override { calls.push_back("Tutorial " + id); }
  void HeroUseAction(int ap) override { calls.push_back("HeroUseAction " + std::to_string(ap)); }
  // Held for whoever set it and handed back as is; it is not owned, and setting it leaves no entry
  // in calls.
  turn::SquareSelection* selector = nullptr;
  turn::SquareSelection* SquareSelector() const override { return selector; }
  void SetSquareSelector(turn::SquareSelection* s) override { selector = s; }
};

// Base of the turn tests. Members are built from top to bottom and destroyed in reverse, so their
// order of declaration matters: each scoped context follows the fake it refers to, and the runtime
// follows both contexts.
class TurnTest : public ::testing::Test {
 protected:
  // What the objects write into and ask of outlives them: the runtime goes first.
  Journal journal;
  FakeGameContext game;
  world::ScopedGameContext scopedGame{game};
  FakeTurnContext controller;
  turn::ScopedTurnContext scopedController{controller};
  engine::Runtime runtime;
  engine::FrameDriver driver{runtime};
  turn::CharactersManager* manager = nullptr;

  // The component types are registered and the game data reset before the first object is created,
  // so the manager starts from a known state in each test.
  TurnTest() {
    engine::registerEngineComponents();
    world::registerWorldComponents();
    turn::registerTurnComponents();
    world::GameData::Reset();
    manager = engine::Object::create("Characters")->addComponent<turn::CharactersManager>();
  }
  // A destructor's body runs before its members are destroyed, so the data is reset while the
  // runtime still exists.
  ~TurnTest() override { world::GameData::Reset(); }

  // The new board also becomes the controller's main grid. A later call replaces it there, while a
  // board made directly with ForestBoard leaves the main grid alone.
  world::GridWorld* Board(int cols = 4, int rows = 4) {
    auto* grid = testsupport::ForestBoard(cols, rows);
    controller.mainGrid = grid;
    return grid;
  }

  // Tests fill this by position, so the order of the fields is part of its use:
  // {"village_Peasant", 1, 3, false, true} means one action point, three health, not a creature,
  // but a human. A new field belongs at the end, with a default.
  struct Sheet {
    std::string id;
    int points = 1;  // action points per turn
    int health = 3;
    bool creature = true;
    bool human = false;
    int threat = 1;
    world::Point size{1, 1};
  };

  // A character object as its template would make it: entity, script, character, health,
  // legs and a PNJ. Not on a board yet.
  world::InGameEntity* Make(const Sheet& sheet) {
    auto* node = engine::Object::create(sheet.id);
    auto* entity = node->addComponent<world::InGameEntity>();
    entity->id = sheet.id;
    entity->size = sheet.size;
    auto* script = node->addComponent<Script>();
    script->label = sheet.id;
    script->journal = &journal;
    auto* character = node->addComponent<turn::Character>();
    character->actionPointsPerTurn = sheet.points;
    character->isCreature = sheet.creature;
    character->isHuman = sheet.human;
    character->threatValue = sheet.threat;
    node->addComponent<world::IsAlive>()->healthPointsMax = sheet.health;
    node->addComponent<Legs>();
    node->addComponent<turn::PNJ>();
    return entity;
  }

  // A computer character placed on the board and in the turn order.
  world::InGameEntity* Computer(world::GridWorld* grid, int col, int row, const Sheet& sheet) {
    auto* entity = Make(sheet);
    // A failed placement marks the test as failed and names the character, but the helper goes on
    // and still returns the entity.
    EXPECT_TRUE(grid->PlaceInGameEntity(grid->Square(col, row), entity)) << sheet.id;
    manager->AddIACharacter(entity);
    return entity;
  }

  // The hero: his PNJ gives way to the hero component, as at run start.
  world::InGameEntity* HeroAt(world::GridWorld* grid, int col, int row, int points = 3, int health = 3) {
    Sheet sheet{"base_Hero", points, health, false, true};
    auto* entity = Make(sheet);
    // Make() gives every character a PNJ. It is removed completely, by flushing the pending
    // destruction, before the Hero component is added, so the two are not on the object together.
    entity->object()->getComponent<turn::PNJ>()->destroy();
    runtime.destroyPending();
    entity->object()->addComponent<turn::Hero>();
    // The hero has a health maximum of his own; it is set to the same value that the sheet gave to
    // healthPointsMax.
    entity->object()->getComponent<world::IsAlive>()->heroHealthPointsMax = health;
    // Set before the placement, so code that asks the context for the hero while he is being
    // placed already finds him. He is not added to the manager's computer characters.
    game.hero = entity;
    EXPECT_TRUE(grid->PlaceInGameEntity(grid->Square(col, row), entity));
    return entity;
  }

  static Script* ScriptOf(world::InGameEntity* e) { return e->object()->getComponent<Script>(); }
  static turn::Character* CharacterOf(world::InGameEntity* e) { return e->object()->getComponent<turn::Character>(); }
  static world::IsAlive* HealthOf(world::InGameEntity* e) { return e->object()->getComponent<world::IsAlive>(); }
  static turn::Hero* HeroOf(world::InGameEntity* e) { return e->object()->getComponent<turn::Hero>(); }

  static void Hit(world::InGameEntity* source, world::InGameEntity* target, int amount,
                  const std::string& types = "Physical") {
    world::DamageObject::Create(source, amount, types)->ApplyDamage(target);
  }

  // Entries of the journal that start with the prefix, in order.
  Journal Only(const std::string& prefix) const {
    // rfind with position 0 can match only at the start of a line. A prefix without the colon also
    // picks longer labels: "forest_Big" would match "forest_Bigger:Spawn".
    Journal picked;
    for (const auto& line : journal)
      if (line.rfind(prefix, 0) == 0) picked.push_back(line);
    return picked;
  }
  Journal Without(const std::vector<std::string>& events) const {
    Journal kept;
    for (const auto& line : journal) {
      // "up:Interaction" gives "Interaction". Without a colon, find returns npos and adding 1
      // wraps to 0, so the whole line is taken as the event.
      std::string event = line.substr(line.find(':') + 1);
      // Event names are compared whole, unlike the prefixes in Only().
      if (std::find(events.begin(), events.end(), event) == events.end()) kept.push_back(line);
    }
    return kept;
  }
};

}  // namespace turntest
