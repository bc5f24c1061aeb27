#pragma once
#include <string>
#include <vector>

#include "effects/core/EffectComponents.h"
#include "engine/objects/ContentFolder.h"
#include "loot/Item.h"
#include "loot/LuckyCharm.h"
#include "loot/Upgradable.h"
#include "loot/carriers/AccessoryCarriers.h"
#include "loot/carriers/ItemCarrier.h"
#include "services/Lang.h"
#include "support/ScopedEnvironment.h"
#include "support/ScriptedRandom.h"
#include "turn/TurnFixture.h"
#include "turn/ai/WeightedActionList.h"

namespace vitaltest {

// A goblin (10 health, 2 action points) beside a wolf; the goblin carries the effects. The
// engine's draws are scripted one by one.
class VitalTest : public turntest::TurnTest {
 protected:
  VitalTest() {
    effects::registerEffectComponents();
    engine::ContentFolder::set(std::string(UPWARD_TEST_FIXTURES) + "/vital");
    services::Lang::Unload();
    auto* grid = Board(3, 1);
    goblin = Computer(grid, 0, 0, {.id = "forest_Goblin", .points = 2, .health = 10});
    wolf = Computer(grid, 1, 0, {.id = "forest_Wolf", .points = 2, .health = 10});
  }
  ~VitalTest() override {
    engine::ContentFolder::set("");
    services::Lang::Unload();
  }

  // An item in the bearer's bag carrying one effect that listens to the events given.
  template <class E>
  E* Item(std::vector<std::string> listened, world::InGameEntity* bearer = nullptr) {
    bearer = bearer ? bearer : goblin;
    if (!bearer->object()->getComponent<loot::ItemCarrier>()) bearer->object()->addComponent<loot::ItemCarrier>();
    auto* item = Loose<loot::Item>("forest_Potion");
    auto* effect = item->object()->addComponent<E>();
    effect->listenEvents = std::move(listened);
    bearer->FireEvent("PickUpItem", world::EventArgs(item));
    return effect;
  }
  // A charm worn by the bearer carrying one effect.
  template <class E>
  E* Charm(std::vector<std::string> listened, world::InGameEntity* bearer) {
    if (!bearer->object()->getComponent<loot::LuckyCharmCarrier>())
      bearer->object()->addComponent<loot::LuckyCharmCarrier>();
    auto* charm = Loose<loot::LuckyCharm>("forest_Charm");
    auto* effect = charm->object()->addComponent<E>();
    effect->listenEvents = std::move(listened);
    bearer->FireEvent("PickUpLuckyCharm", world::EventArgs(charm));
    return effect;
  }
  // A loot of the kind lying nowhere, owned by nobody.
  template <class Kind>
  Kind* Loose(const std::string& id) {
    auto* node = engine::Object::create(id);
    node->addComponent<world::InGameEntity>()->id = id;
    return node->addComponent<Kind>();
  }
  // Runes that raise the effect's component and name the parameters.
  static loot::Upgradable* Runes(engine::Component* effect, const std::string& component,
                                 std::vector<std::string> parameters) {
    auto* runes = effect->object()->addComponent<loot::Upgradable>();
    runes->infiniteUpgradableComponents = {component};
    runes->infiniteUpgradableParameters = std::move(parameters);
    return runes;
  }

  void SetHealth(world::InGameEntity* e, int health, int max) {
    auto* alive = HealthOf(e);
    alive->realHealthPointsMax = max;
    alive->healthPoints = health;
  }
  void SetPoints(world::InGameEntity* e, int points) {
    auto* character = CharacterOf(e);
    character->UseActionPoints(character->ActionPoints() - points);
  }
  static bool UsedUp(engine::Component* effect) { return effect->object()->destroyRequested(); }

  testsupport::ScopedEnvironment english{testsupport::localeOnly({{"LANG", "en_GB.UTF-8"}})};
  testsupport::ScriptedRandom draws;
  world::InGameEntity* goblin;
  world::InGameEntity* wolf;
};

}  // namespace vitaltest
