#pragma once
#include <string>
#include <vector>

#include "effects/core/EffectComponents.h"
#include "engine/objects/ContentFolder.h"
#include "engine/objects/Template.h"
#include "loot/Item.h"
#include "loot/LootManager.h"
#include "loot/carriers/ItemCarrier.h"
#include "services/Lang.h"
#include "support/ScopedEnvironment.h"
#include "turn/TurnFixture.h"

namespace economytest {

// A hero and a goblin on a 4 x 4 board, both real characters with purses, and a loot
// registry holding what each test registers.
class EconomyTest : public turntest::TurnTest {
 protected:
  EconomyTest() {
    effects::registerEffectComponents();
    engine::ContentFolder::set(std::string(UPWARD_TEST_FIXTURES) + "/economy");
    services::Lang::Unload();
    loots = engine::Object::create("Loots")->addComponent<loot::LootManager>();
    grid = Board(4, 4);
    hero = HeroAt(grid, 0, 3);
    goblin = Computer(grid, 1, 3, {.id = "forest_Goblin"});
  }
  ~EconomyTest() override {
    engine::ContentFolder::set("");
    services::Lang::Unload();
  }

  // A loot template of that kind and rarity, in the catalogue of the forest.
  void Register(const std::string& id, const std::string& kind, const std::string& rarity = "BANAL") {
    loots->prefabsById[id] = engine::Template::parse(
        R"({"components": [{"type": "InGameEntity", "id": ")" + id + R"(", "environments": "Forest"},
                           {"type": ")" + kind + R"(", "rarity": ")" + rarity + R"("}]})",
        id + ".json");
    ASSERT_TRUE(loots->prefabsById[id]) << id;
    loots->InitLoots();
  }

  // An item in the bearer's bag carrying one effect that listens to the events given.
  template <class E>
  E* Carried(world::InGameEntity* bearer, std::vector<std::string> listened) {
    if (!bearer->object()->getComponent<loot::ItemCarrier>())
      bearer->object()->addComponent<loot::ItemCarrier>()->lootsNumberMax = 3;
    auto* node = engine::Object::create("base_Bag");
    node->addComponent<world::InGameEntity>()->id = "base_Bag";
    auto* item = node->addComponent<loot::Item>();
    auto* effect = node->addComponent<E>();
    effect->listenEvents = std::move(listened);
    bearer->FireEvent("PickUpItem", world::EventArgs(item));
    return effect;
  }

  void GiveCoins(world::InGameEntity* e, int n) { e->FireEvent("GainCoins", world::EventArgs(n)); }
  static int Coins(world::InGameEntity* e) { return CharacterOf(e)->Coins(); }
  // The loots lying on the board.
  std::vector<std::string> LootsOnBoard() const {
    std::vector<std::string> ids;
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 4; ++col)
        if (auto* loot = grid->Square(col, row)->Loot()) ids.push_back(loot->Id());
    return ids;
  }
  static bool UsedUp(engine::Component* effect) { return effect->object()->destroyRequested(); }

  testsupport::ScopedEnvironment english{testsupport::localeOnly({{"LANG", "en_GB.UTF-8"}})};
  loot::LootManager* loots = nullptr;
  world::GridWorld* grid = nullptr;
  world::InGameEntity* hero = nullptr;
  world::InGameEntity* goblin = nullptr;
};

}  // namespace economytest
