#pragma once
#include <string>
#include <vector>

#include "engine/time/Random.h"
#include "engine/drawing/SpriteRenderer.h"
#include "loot/LootScreens.h"
#include "loot/selection/SquareSelector.h"
#include "loot/weapons/FightFixture.h"
#include "turn/ai/SquareList.h"
#include "world/registry/MaterialManager.h"

namespace aimtest {

using fighttest::Journal;

// One delivered event as a character heard it: the squares and the instance id it carried.
struct Heard {
  std::string event;
  std::vector<world::Square*> squares;
  engine::InstanceId id = 0;
};

// Characters on a fixture board with the four selection materials and a recorded selection
// bar; weapons carry the aimed action under test.
class AimTest : public fighttest::FightTest {
 protected:
  engine::Random seeded{31};
  engine::ScopedRandom scopedRandom{seeded};
  world::GridWorld* grid = Board(5, 6);
  std::vector<std::pair<std::string, std::size_t>> bars;  // prompt, selectable count

  static inline const engine::Color kDefault{1, 1, 1, 1}, kNotSelectable{0.5f, 0.5f, 0.5f, 1},
      kRed{1, 0, 0, 1}, kSelectable{0.5f, 1, 0.5f, 1};

  AimTest() {
    auto* materials = engine::Object::create("Materials")->addComponent<world::MaterialManager>();
    materials->materialsDict.set("Default", kDefault);
    materials->materialsDict.set("NotSelectable", kNotSelectable);
    materials->materialsDict.set("Red", kRed);
    materials->materialsDict.set("Selectable", kSelectable);
    loot::LootScreens::DisplaySquareSelector = [this](const std::string& text, const std::vector<world::Square*>& s) {
      bars.emplace_back(text, s.size());
    };
  }
  ~AimTest() override { loot::LootScreens::Reset(); }

  // A monster drawn with a sprite, so the board's marks show on it.
  world::InGameEntity* Drawn(world::InGameEntity* e) {
    e->object()->addComponent<engine::SpriteRenderer>()->sprite = e->Id();
    return e;
  }
  static engine::Color Look(world::InGameEntity* e) { return e->object()->getComponent<engine::SpriteRenderer>()->color; }

  // A weapon held by the holder whose selector starts on `startEvent`.
  template <class Selector>
  Selector* Aimer(world::InGameEntity* holder, const std::string& condition, const std::string& id = "forest_Bow",
                  const std::string& startEvent = "Aim") {
    auto* weapon = Arm(holder, 100, 1, id, id);
    auto* selector = weapon->object()->template addComponent<Selector>();
    selector->listenEvents = {startEvent, "AttackAction", "BoringAction"};
    selector->squareSelectorCondition.condition =
        loot::SquareSelectorCondition::Shared(nlohmann::json::parse(condition));
    selector->squareSelectedEvent = "BowSquareSelected";
    return selector;
  }

  // Records what the character hears of the selection events, in order.
  std::vector<Heard>& Listen(world::InGameEntity* e) {
    auto* script = ScriptOf(e);
    for (const char* event : {"SquareSelectionDone", "BowSquareSelected"})
      script->on[event] = [this, event](world::EventArgs* args) {
        Heard h{event, {}, args ? args->instanceId(1).value_or(0) : 0};
        if (!args || args->empty()) return false;
        if (std::holds_alternative<std::shared_ptr<world::EventCarrier>>(args->values()[0]))
          h.squares = args->get<turn::SquareList>(0)->squares;
        else if (auto* square = args->get<world::Square>(0))
          h.squares.push_back(square);
        heard.push_back(h);
        return false;
      };
    return heard;
  }
  std::vector<Heard> heard;

  static std::vector<std::pair<int, int>> Coords(const std::vector<world::Square*>& squares) {
    std::vector<std::pair<int, int>> c;
    for (auto* s : squares) c.emplace_back(s->ColumnIndex(), s->RowIndex());
    return c;
  }
};

}  // namespace aimtest
