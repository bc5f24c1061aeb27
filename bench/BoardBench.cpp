/*
 * Times the building of a first stage from one fixed list of tokens. Components and the two
 * element templates are registered once, and a context is installed that hands out the current
 * hero. Each pass then makes a hero, stores him in that context, makes a board, generates the
 * stage on it and destroys both.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/base/Log.h"
#include "engine/objects/Runtime.h"
#include "world/GameContext.h"
#include "world/RunSeed.h"
#include "world/WorldComponents.h"
#include "world/board/BoardRoles.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/core/GameComponent.h"
#include "world/registry/ElementsManager.h"

namespace {

struct HeroRole : world::GameComponent, world::CharacterRole {
  bool OnEvent(const std::string&, world::EventArgs*) override { return false; }
};

struct FirstStage : world::GameContext {
  world::InGameEntity* hero = nullptr;
  world::InGameEntity* Hero() override { return hero; }
  int StageNumber() override { return 1; }
};

std::shared_ptr<const engine::Template> element(const std::string& id, bool walkable) {
  // The inner braces make an array holding one object, so the template has a single InGameEntity
  // component whose id equals the template's name.
  nlohmann::json root = {{"name", id},
                         {"components", nlohmann::json::array({{{"type", "InGameEntity"}, {"id", id}, {"isWalkable", walkable}}})}};
  return std::make_shared<engine::Template>(root, id, "bench:" + id);
}

// A level with two walls of trees across the board, so the first stage needs repair passes.
std::vector<std::string> wallsLevel() {
  // Tokens run row by row, six to a row: 42 make seven rows, and index 2 * 6 + c is column c of
  // row 2. The loop fills indices 12 to 17 and 24 to 29.
  std::vector<std::string> tokens(42, "");
  for (int c = 0; c < 6; ++c) {
    tokens[static_cast<std::size_t>(2 * 6 + c)] = "forest_PineTree";
    tokens[static_cast<std::size_t>(4 * 6 + c)] = "forest_PineTree";
  }
  tokens[3] = "forest_Grass";
  tokens[5 * 6 + 1] = "forest_Grass";
  return tokens;
}

// Generating a first stage from its tokens: squares, elements, the bottom row with the hero
// and the repair until the top row is reachable.
void GenerateAndRepairAFirstStage(benchmark::State& state) {
  engine::Runtime runtime;
  world::registerWorldComponents();
  auto* elements = engine::Object::create("Registries")->addComponent<world::ElementsManager>();
  elements->prefabsById["forest_PineTree"] = element("forest_PineTree", false);
  elements->prefabsById["forest_Grass"] = element("forest_Grass", true);
  FirstStage context;
  world::ScopedGameContext installed(context);
  const auto tokens = wallsLevel();
  int seedValue = 0;
  for (auto _ : state) {
    // The last argument grows with each pass (1, 2, 3...), so the figure averages over many seeds
    // while the tokens stay the same.
    world::RunSeed seed(1, "base_Hero", "Base,Forest", "", 1, ++seedValue);
    auto* heroNode = engine::Object::create("Hero");
    context.hero = heroNode->addComponent<world::InGameEntity>();
    context.hero->isWalkable = false;
    heroNode->addComponent<HeroRole>();
    auto* grid = engine::Object::create("Board")->addComponent<world::GridWorld>();
    grid->GenerateSquares("Forest");
    grid->GenerateWorld(nullptr, tokens);
    benchmark::DoNotOptimize(grid->NumChecks());
    // Removal happens inside the timed loop, so its cost is part of the figure.
    grid->object()->destroy();
    heroNode->destroy();
    runtime.destroyPending();
  }
}
BENCHMARK(GenerateAndRepairAFirstStage);

}  // namespace
