#pragma once
#include <string>

#include "effects/elements/DestroyableElement.h"
#include "effects/elements/InflammableElement.h"
#include "effects/states/BurnState.h"
#include "effects/states/PoisonState.h"
#include "effects/states/RageState.h"
#include "effects/core/EffectComponents.h"
#include "support/ScriptedRandom.h"
#include "turn/GameController.h"
#include "turn/TurnFixture.h"
#include "world/board/BoardRoles.h"

namespace statestest {

// A surface covering its square, as the surface marker will be.
struct Cover : world::GameComponent, world::SurfaceRole {
  bool OnEvent(const std::string&, world::EventArgs*) override { return false; }
};

// A small forest: flammable trees and grass on a board, characters from the turn fixture, and
// the engine's draws scripted one by one.
class StatesTest : public turntest::TurnTest {
 protected:
  StatesTest() { effects::registerEffectComponents(); }

  world::InGameEntity* Tree(world::GridWorld* grid, int col, int row, int resistance = 30, bool destroyable = true) {
    auto* tree = Thing("forest_Oak", false, resistance, destroyable);
    EXPECT_TRUE(grid->PlaceInGameEntity(grid->Square(col, row), tree));
    return tree;
  }
  world::InGameEntity* Grass(world::GridWorld* grid, int col, int row, int resistance = 30) {
    auto* grass = Thing("forest_Grass", true, resistance, true);
    grass->object()->addComponent<Cover>();
    EXPECT_TRUE(grid->PlaceInGameEntity(grid->Square(col, row), grass));
    return grass;
  }

  // One end of a computer turn.
  static void EndOfComputerTurn() { turn::GameController::OnEndIATurn.raise(); }

  static effects::BurnState* Burning(world::InGameEntity* e) { return e->object()->getComponent<effects::BurnState>(); }
  static int Resistance(world::InGameEntity* e) {
    return e->object()->getComponent<effects::InflammableElement>()->FireResistance();
  }
  static bool Destroyed(world::InGameEntity* e) { return e->object()->destroyRequested(); }
  // The burning state set on a tree by hand, as a torch would.
  static effects::BurnState* SetOnFire(world::InGameEntity* e) { return effects::State::Add<effects::BurnState>(*e->object()); }

  testsupport::ScriptedRandom draws;

 private:
  world::InGameEntity* Thing(const std::string& id, bool walkable, int resistance, bool destroyable) {
    auto* node = engine::Object::create(id);
    // Drawn like the pack's: the entity finds its sprite when it wakes.
    node->addComponent<engine::SpriteRenderer>()->sortingLayerName = walkable ? "Surface" : "Element";
    auto* entity = node->addComponent<world::InGameEntity>();
    entity->id = id;
    entity->isWalkable = walkable;
    node->addComponent<effects::InflammableElement>()->fireResistance = resistance;
    if (destroyable) node->addComponent<effects::DestroyableElement>();
    return entity;
  }
};

}  // namespace statestest
