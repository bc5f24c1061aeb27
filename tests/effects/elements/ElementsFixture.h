/*
 * Shared base for the element tests: it fills the element and surface registries and offers
 * helpers that put recorded elements, actors and carried tools on the board. Every Recorder made
 * through Record writes into the fixture's one journal, so the order of events across several
 * entities can be compared. Registry templates are stored under the id that effects name, and an
 * effect can only create what has been registered there.
 */
#pragma once
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "effects/CombatFixture.h"
#include "support/ScriptedRandom.h"
#include "effects/elements/BreakableElement.h"
#include "effects/elements/CrushableElement.h"
#include "effects/elements/CuttableElement.h"
#include "effects/elements/DestroyableElement.h"
#include "effects/elements/InflammableElement.h"
#include "effects/elements/LockedElement.h"
#include "effects/elements/MowableElement.h"
#include "engine/objects/Template.h"
#include "turn/ai/WeightedActionList.h"
#include "loot/carriers/ItemCarrier.h"
#include "loot/Item.h"
#include "world/registry/ElementsManager.h"
#include "world/registry/SurfacesManager.h"

namespace elementstest {

using Journal = std::vector<std::string>;

// Writes "label:event" for every event its object gets; answers as scripted.
struct Recorder : world::GameComponent {
  std::string label;
  Journal* journal = nullptr;
  std::map<std::string, std::function<bool(world::EventArgs*)>> on;
  // Notes the event before looking for a reaction, so unscripted events are recorded too and
  // answer false. With a null journal nothing is written, but reactions still work.
  bool OnEvent(const std::string& eventId, world::EventArgs* args) override {
    if (journal) journal->push_back(label + ":" + eventId);
    auto reaction = on.find(eventId);
    return reaction != on.end() && reaction->second(args);
  }
};

// Counts the drop offers its element gets and adds one drop each time.
struct CountingDropper : world::GameComponent {
  int offers = 0;
  int drops = 0;
  bool OnEvent(const std::string& eventId, world::EventArgs* args) override {
    if (eventId != "DropLootAction" || !args) return false;
    ++offers;
    // The offer is counted even without a list, but a drop only counts when the proposal is
    // executed. The increment makes the comparison true, so execution reports success. The lambda
    // keeps this, so the dropper must outlive the list.
    if (auto* list = args->get<turn::WeightedActionList>(0)) list->Add({1, [this] { return ++drops > 0; }});
    return false;
  }
};

// Elements with their markers on the effect fixture's board, and an element registry for
// what destruction leaves behind.
class ElementsTest : public effecttest::CombatTest {
 protected:
  ElementsTest() {
    auto* registries = engine::Object::create("Registries");
    elements = registries->addComponent<world::ElementsManager>();
    surfaces = registries->addComponent<world::SurfacesManager>();
    surfaces->prefabsById["base_Blob"] = engine::Template::parse(
        R"({"name": "base_Blob", "components": [{"type": "InGameEntity", "id": "base_Blob"}, {"type": "Surface"}]})",
        "base_Blob.json");
    auto stump = engine::Template::parse(
        R"({"name": "forest_Stump", "components": [{"type": "InGameEntity", "id": "forest_Stump", "isWalkable": false}]})",
        "forest_Stump.json");
    elements->prefabsById["forest_Stump"] = stump;
  }

  // Adds one component per type in Markers, and none for Element<>. Markers and recorder are in
  // place before the element goes on the grid.
  template <class... Markers>
  world::InGameEntity* Element(const std::string& id, int col, int row) {
    world::InGameEntity* element = Thing(id);
    element->isWalkable = false;
    (element->object()->addComponent<Markers>(), ...);
    Record(element, id);
    EXPECT_TRUE(grid->PlaceInGameEntity(At(col, row), element));
    return element;
  }
  // Adds a recorder on each call. A second call for an Actor or Element therefore writes each
  // event twice, which Heard does not notice but Among keeps.
  Recorder* Record(world::InGameEntity* entity, const std::string& label) {
    auto* recorder = entity->object()->addComponent<Recorder>();
    recorder->label = label;
    recorder->journal = &journal;
    return recorder;
  }
  world::InGameEntity* Actor(const std::string& id, int col, int row) {
    world::InGameEntity* actor = Fighter(id, col, row);
    Record(actor, id);
    return actor;
  }
  // A loot carried by the holder, with the component T made from its template fields.
  template <class T>
  T* Carried(world::InGameEntity* holder, const std::string& id, const std::string& fields) {
    auto* items = holder->object()->getComponent<loot::ItemCarrier>();
    if (!items) {
      items = holder->object()->addComponent<loot::ItemCarrier>();
      items->lootsNumberMax = 4;
    }
    // The fields follow the Item object in the component list, so they must be whole JSON objects,
    // separated by commas if there are several.
    T* tool = Made<T>(id, R"({"type": "Item"}, )" + fields);
    items->PickUpLoot(tool->object()->template getComponent<loot::Item>());
    return tool;
  }
  bool Heard(const std::string& line) const { return std::find(journal.begin(), journal.end(), line) != journal.end(); }
  // The journal's lines that are among these, in order.
  Journal Among(const Journal& lines) const {
    // Keeps the journal's order and its repeats, whatever the order of lines: a, b, a filtered by
    // b, a stays a, b, a.
    Journal kept;
    for (const auto& line : journal)
      if (std::find(lines.begin(), lines.end(), line) != lines.end()) kept.push_back(line);
    return kept;
  }
  static bool Interact(world::InGameEntity* element, world::InGameEntity* actor) {
    return element->FireEvent("Interaction", world::EventArgs(actor));
  }
  // True once destruction has been requested, so tests can check it in the same frame while the
  // entity is still readable.
  static bool Gone(world::InGameEntity* e) { return e->object()->destroyRequested(); }

  world::ElementsManager* elements = nullptr;
  world::SurfacesManager* surfaces = nullptr;
  Journal journal;
};

}  // namespace elementstest
