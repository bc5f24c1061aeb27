
#include <algorithm>
#include <charconv>
#include <iostream>
#include <memory>
#include <optional>

#include "app/SimCommand.h"
#include "engine/Runtime.h"
#include "world/RunSeed.h"
#include "world/WorldComponents.h"
#include "world/level/LevelContext.h"
#include "world/level/LevelForSeedV1.h"
#include "world/level/LevelHelper.h"
#include "world/level/LevelManager.h"
#include "world/level/SplitText.h"
#include "world/registry/PrefabsManager.h"

namespace app {

namespace {

struct Options {
  int32_t envSeed = 0;
  int32_t levelSeed = 0;
  int first = 1;
  int last = 24;
  std::string hero = "base_Hero";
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
  std::string seeds, stages = "1-24", deaths, hero = "base_Hero", boxes = "Base,Forest",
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

// A first run of a new player: no boss beaten yet; characters from the content pack.
class CatalogueContext : public world::LevelContext {
 public:
  explicit CatalogueContext(world::PrefabsManager& characters) : characters_(characters) {}
  int stage = 0;
  int StageNumber() override { return stage; }
  std::shared_ptr<const engine::Template> CharacterTemplate(const std::string& id) override {
    return characters_.GameObject(id);
  }

 private:
  world::PrefabsManager& characters_;
};

void printStage(std::ostream& out, int stage, const world::LevelManager& manager) {
  const world::Level* level = manager.CurrentLevel();
  out << "stage " << stage << " " << manager.CurrentEnvironment() << " "
      << (level && level->Template() ? level->Template()->Name() : "(none)");
  if (world::LevelHelper::IsBossLevel()) out << " boss";
  if (world::LevelHelper::IsAwardLevel()) out << " award";
  out << "\n";
  if (!level) return;
  for (const auto& line : world::SplitText(level->Template()->Rows(), '\n')) {
    const char* separator = "";
    for (const auto& token : world::LevelForSeedV1::Tokens(line, level->IsReversed())) {
      out << separator << (token.empty() ? "o" : token);
      separator = " ";
    }
    out << "\n";
  }
}

int RunCatalogue(const std::vector<std::string>& arguments) {
  auto options = parse(arguments);
  if (!options) return 2;
  std::ostream& out = std::cout;

  engine::Runtime runtime;
  world::registerWorldComponents();
  auto* characters = engine::Object::create("Characters")->addComponent<world::PrefabsManager>();
  characters->resourceFolders = {"Characters"};
  CatalogueContext context(*characters);
  world::LevelContext::set(&context);

  world::RunSeed seed(1, options->hero, options->boxes, options->bosses, options->envSeed,
                      options->levelSeed);
  world::LevelManager manager;
  for (int stage = 1; stage <= options->last; ++stage) {
    context.stage = stage;
    seed.Reinit(stage);
    manager.NewLevel(stage);
    if (auto* level = manager.CurrentLevel()) level->GenerateGrid(true);
    if (stage >= options->first) printStage(out, stage, manager);
    if (std::count(options->bossDeaths.begin(), options->bossDeaths.end(), stage)) manager.BossWin(nullptr);
  }
  world::LevelContext::set(nullptr);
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
