
#include <algorithm>
#include <charconv>
#include <iostream>
#include <optional>

#include "app/SimCommand.h"
#include "engine/Runtime.h"
#include "turn/TurnComponents.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/level/HeadlessStages.h"
#include "world/level/LevelHelper.h"
#include "world/level/LevelManager.h"
#include "world/level/SplitText.h"

namespace app {

namespace {

struct Options {
  int32_t envSeed = 0;
  int32_t levelSeed = 0;
  int first = 1;
  int last = 24;
  std::string hero = "base_SimpleAdventurer";
  std::string boxes = "Base,Forest";
  std::string bosses = "forest_BossTroll";
  std::vector<int> bossDeaths;
};

std::optional<int32_t> parseInt(const std::string& text) {
  int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<Options> parse(const std::vector<std::string>& arguments) {
  std::string seeds, stages = "1-24", deaths, hero = "base_SimpleAdventurer", boxes = "Base,Forest",
                     bosses = "forest_BossTroll";
  if (!readOptions(arguments, {{"--seeds", &seeds}, {"--stages", &stages}, {"--boss-deaths", &deaths},
                               {"--hero", &hero}, {"--boxes", &boxes}, {"--bosses", &bosses}}))
    return std::nullopt;
  Options options;
  options.hero = hero;
  options.boxes = boxes;
  options.bosses = bosses;

  auto pieces = world::SplitText(seeds, ',');
  auto env = pieces.size() == 2 ? parseInt(pieces[0]) : std::nullopt;
  auto level = pieces.size() == 2 ? parseInt(pieces[1]) : std::nullopt;
  if (!env || !level) {
    std::cerr << "catalogue: --seeds takes ENV,LEVEL (two integers)\n";
    return std::nullopt;
  }
  options.envSeed = *env;
  options.levelSeed = *level;

  // N (stages 1 to N) or FIRST-LAST
  auto dash = stages.find('-', 1);
  auto first = dash == std::string::npos ? std::optional<int32_t>(1) : parseInt(stages.substr(0, dash));
  auto last = parseInt(dash == std::string::npos ? stages : stages.substr(dash + 1));
  if (!first || !last || *first < 1 || *last < *first) {
    std::cerr << "catalogue: --stages takes N or FIRST-LAST, from 1 on\n";
    return std::nullopt;
  }
  options.first = *first;
  options.last = *last;

  if (!deaths.empty()) {
    for (const auto& piece : world::SplitText(deaths, ',')) {
      auto stage = parseInt(piece);
      if (!stage) {
        std::cerr << "catalogue: --boss-deaths takes stage numbers joined by \",\"\n";
        return std::nullopt;
      }
      options.bossDeaths.push_back(*stage);
    }
  }
  return options;
}

std::string token(const world::Square* square) {
  if (!square) return "?";
  for (const world::InGameEntity* occupant : {square->Character(), square->Element(), square->Loot()})
    if (occupant) return occupant->Id();
  return "o";
}

void printStage(std::ostream& out, int stage, const world::LevelManager& manager, const world::GridWorld* grid) {
  const world::Level* level = manager.CurrentLevel();
  out << "stage " << stage << " " << manager.CurrentEnvironment() << " "
      << (level && level->Template() ? level->Template()->Name() : "(none)");
  if (level && level->IsReversed()) out << " mirrored";
  if (world::LevelHelper::IsBossLevel()) out << " boss";
  if (world::LevelHelper::IsAwardLevel()) out << " award";
  out << "\n";
  if (!grid) return;
  for (int row = 0; row < grid->Rows(); ++row) {
    for (int col = 0; col < grid->Cols(); ++col) out << (col ? " " : "") << token(grid->Square(col, row));
    out << "\n";
  }
}

int RunCatalogue(const std::vector<std::string>& arguments) {
  auto options = parse(arguments);
  if (!options) return 2;
  engine::Runtime runtime;
  turn::registerTurnComponents();
  world::HeadlessStages stages({options->envSeed, options->levelSeed, options->hero, options->boxes,
                                options->bosses});
  if (!stages.Ready()) return 1;
  for (int stage = 1; stage <= options->last; ++stage) {
    stages.NextStage();
    if (stage >= options->first) printStage(std::cout, stage, stages.Manager(), stages.Board());
    if (std::count(options->bossDeaths.begin(), options->bossDeaths.end(), stage)) stages.BossWin();
  }
  return 0;
}

const SimCommandRegistration registration({
    "catalogue",
    "--seeds ENV,LEVEL [--stages N|FIRST-LAST] [--boss-deaths STAGE,...] [--hero ID] "
    "[--boxes BOX,...] [--bosses ID,...]",
    "prints each stage the seeds give: its number, environment and template, then its board",
    RunCatalogue,
});

}  // namespace

}  // namespace app
