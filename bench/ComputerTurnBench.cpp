/*
 * Times a whole turn of ten computer characters, once with all of them striking the hero and once
 * with all of them walking. TurnScene sets up the board, the hero and the characters, and the
 * manager's PlayTurn starts the turn. Mind answers each "Play" event with one strike or one step.
 * A striking turn has to finish inside PlayTurn, while a walking turn is stepped through the frame
 * driver until the manager says it is over.
 */
#include <benchmark/benchmark.h>

#include "engine/objects/EngineComponents.h"
#include "engine/time/FrameDriver.h"
#include "engine/base/Log.h"
#include "engine/objects/Runtime.h"
#include "interface/GameComponents.h"
#include "turn/TurnContext.h"
#include "turn/characters/Character.h"
#include "turn/characters/CharactersManager.h"
#include "turn/characters/PNJ.h"
#include "world/GameContext.h"
#include "world/WorldComponents.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/health/DamageObject.h"
#include "world/health/IsAlive.h"

namespace {

// What a computer character does with a point: strike the hero, or step up or down.
struct Mind : world::GameComponent {
  bool walk = false;
  bool down = true;
  world::InGameEntity* hero = nullptr;
  bool OnEvent(const std::string& eventId, world::EventArgs*) override {
    if (eventId != "Play") return false;
    auto* self = object()->getComponent<world::InGameEntity>();
    if (!walk) {
      world::DamageObject::Create(self, 1, "Physical")->ApplyDamage(hero);
      return true;
    }
    world::Square* square = self->CurrentSquare();
    world::Square* next = down ? square->SquareBelow() : square->SquareAbove();
    // At the board's edge or before a blocked square the character turns round and returns false
    // without moving; the next "Play" tries the other direction.
    if (!next || !next->IsWalkable()) {
      down = !down;
      return false;
    }
    return self->MoveToSquare(next, 1);
  }
};

struct HeroContext : world::GameContext {
  world::InGameEntity* hero = nullptr;
  world::InGameEntity* Hero() override { return hero; }
};

// A 6 x 8 board with a hero that cannot die and ten computer characters of two points.
class TurnScene {
 public:
  explicit TurnScene(bool walk) {
    engine::registerEngineComponents();
    world::registerWorldComponents();
    interface::registerGameComponents();
    manager = engine::Object::create("Characters")->addComponent<turn::CharactersManager>();
    grid = engine::Object::create("Board")->addComponent<world::GridWorld>();
    grid->GenerateSquares("Forest");
    // The last row is made by hand, before UpdateSquares and before the hero is placed on it at
    // row 7.
    for (int c = 0; c < grid->Cols(); ++c) grid->CreateSquare(grid->Rows() - 1, c, "Forest");
    grid->UpdateSquares();
    // The hero comes first because Place copies context.hero into each Mind. His own Mind gets
    // null, but he is not added to the manager's computer characters.
    context.hero = Place(5, 7, "base_Hero", 1000000, false);
    for (int i = 0; i < 10; ++i) {
      // Fills columns 0 to 4 of rows 0 and 3, so no two share a square: i = 7 gives column 2, row
      // 3. Rows 1 and 2 start empty, which leaves room to walk.
      auto* character = Place(i % 5, (i / 5) * 3, "forest_Goblin", 3, walk);
      manager->AddIACharacter(character);
    }
  }

  world::InGameEntity* Place(int col, int row, const std::string& id, int health, bool walk) {
    auto* node = engine::Object::create(id);
    auto* entity = node->addComponent<world::InGameEntity>();
    entity->id = id;
    entity->moveTime = 40;
    node->addComponent<turn::Character>()->actionPointsPerTurn = 2;
    node->addComponent<world::IsAlive>()->healthPointsMax = health;
    node->addComponent<turn::PNJ>();
    auto* mind = node->addComponent<Mind>();
    mind->walk = walk;
    mind->hero = context.hero;
    grid->PlaceInGameEntity(grid->Square(col, row), entity);
    return entity;
  }

  // Member order matters: the driver refers to the runtime and the scoped context to the context,
  // so each must be built after what it uses and destroyed before it.
  engine::Runtime runtime;
  engine::FrameDriver driver{runtime};
  HeroContext context;
  world::ScopedGameContext scoped{context};
  turn::CharactersManager* manager = nullptr;
  world::GridWorld* grid = nullptr;
};

// Ten characters that each strike twice: the whole turn runs within one call.
void ComputerTurnOfTenStriking(benchmark::State& state) {
  TurnScene scene(false);
  auto* heroHealth = scene.context.hero->object()->getComponent<world::IsAlive>();
  for (auto _ : state) {
    // Twenty strikes of 1 a turn would use up 1000000 points in about 50000 turns, so they are
    // refilled before each turn.
    heroHealth->healthPoints = 1000000;  // he never dies, however long the run
    scene.manager->PlayTurn();
    // A turn still playing here would mean that only part of it was timed, so the benchmark
    // reports an error instead of a figure.
    if (scene.manager->IsPlayingTurn()) state.SkipWithError("the turn waited");
  }
  state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(ComputerTurnOfTenStriking);

// Ten characters that each walk two squares: the turn waits for every step, frame by frame.
void ComputerTurnOfTenWalking(benchmark::State& state) {
  TurnScene scene(true);
  long frames = 0;
  for (auto _ : state) {
    scene.manager->PlayTurn();
    while (scene.manager->IsPlayingTurn()) {
      scene.driver.step();
      ++frames;
    }
  }
  // Averages the frames over all turns. Items are characters, hence ten a turn.
  state.counters["frames per turn"] = benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
  state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(ComputerTurnOfTenWalking);

}  // namespace
