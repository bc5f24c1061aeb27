/*
 * Sets up a board with registries of characters and depositables, filled from JSON templates, so
 * that an effect's id finds something to create. Bearer then builds the computer character that
 * holds the effect under test and gives it a Heard, in which a test can look up the events that
 * reached it.
 */
#pragma once
#include <string>
#include <vector>

#include "effects/CombatFixture.h"
#include "engine/objects/Template.h"
#include "turn/ai/WeightedActionList.h"
#include "turn/characters/Character.h"
#include "turn/characters/CharactersManager.h"
#include "world/registry/DepositableManager.h"

namespace summonstest {

// Notes every event its object gets.
struct Heard : world::GameComponent {
  std::vector<std::string> events;
  // Answers false so that the recorder never turns the bearer's answer to an event into a yes.
  bool OnEvent(const std::string& eventId, world::EventArgs*) override {
    events.push_back(eventId);
    return false;
  }
  bool Got(const std::string& eventId) const {
    for (const auto& e : events)
      if (e == eventId) return true;
    return false;
  }
};

// The effect fixture's board with a characters' registry and a depositables' registry.
class SummonsTest : public effecttest::CombatTest {
 protected:
  turn::CharactersManager* characters = nullptr;
  world::DepositableManager* depositables = nullptr;

  SummonsTest() {
    characters = engine::Object::create("Characters")->addComponent<turn::CharactersManager>();
    depositables = engine::Object::create("Depositables")->addComponent<world::DepositableManager>();
    Register(characters, "forest_Wolf", Character("forest_Wolf", "[1, 1]"));
    Register(characters, "forest_Troll", Character("forest_Troll", "[2, 2]"));
    Register(depositables, "forest_Bomb",
             R"({"name": "forest_Bomb", "components": [{"type": "InGameEntity", "id": "forest_Bomb"},
                 {"type": "Depositable"}]})");
  }

  // ASSERT_TRUE needs a function returning void, so the constructor could not hold it directly.
  // When parsing fails the id stays unregistered and the caller goes on; a second template under
  // the same id replaces the first.
  static void Register(world::PrefabsManager* registry, const std::string& id, const std::string& json) {
    auto prefab = engine::Template::parse(json, id + ".json");
    ASSERT_TRUE(prefab) << id;
    registry->prefabsById[id] = prefab;
  }
  // A fighter that a boss template could be: boss, introduction and loot dropper included.
  static std::string Character(const std::string& id, const std::string& size) {
    // The size is pasted in as JSON, so it must be the text of an array such as [2, 2].
    return R"({"name": ")" + id + R"(", "components": [
        {"type": "InGameEntity", "id": ")" + id + R"(", "size": )" + size + R"(},
        {"type": "Character"}, {"type": "IsAlive", "healthPointsMax": 3},
        {"type": "KillSomethingGoal", "attackHumans": true},
        {"type": "PNJ", "friendlyTypes": [")" + id + R"("]},
        {"type": "Boss"}, {"type": "GoblinChiefIntro"}, {"type": "RandomLootDropper"}]})";
  }

  // A computer character that sees the board, with the components given.
  world::InGameEntity* Bearer(const std::string& id, int col, int row, const std::string& components,
                              world::Point size = {1, 1}) {
    // The components are appended after a comma: pass at least one JSON object, several separated
    // by commas, without brackets around them.
    auto* effect = Made<world::InGameEntity>(
        id, R"({"type": "Character"}, {"type": "PNJ", "aggressivity": 100}, {"type": "Vision"}, )" + components);
    // Set before the placing below, which has to claim the whole footprint.
    effect->size = size;
    effect->object()->addComponent<Heard>();
    EXPECT_TRUE(grid->PlaceInGameEntity(At(col, row), effect));
    return effect;
  }
  static Heard* HeardOn(world::InGameEntity* e) { return e->object()->getComponent<Heard>(); }
  static world::InstanceIdArg Own(const world::InGameEntity* e) { return {e->object()->instanceId()}; }
};

}  // namespace summonstest
