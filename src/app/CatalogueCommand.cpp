/*
 * Generates stages from a pair of seeds without anyone playing them and prints the requested ones
 * as text. The options are checked while they are parsed, so run uses their values without testing
 * them again. It steps a single HeadlessStages from stage 1 onwards, and for each stage in the
 * range printStage writes the heading and board and printWorlds the portal worlds. The stages
 * share that one advancing state, so each has to be printed before the next is made.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <optional>

#include "app/OptionChecks.h"
#include "app/SimCommand.h"
#include "engine/objects/Runtime.h"
#include "interface/GameComponents.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/level/HeadlessStages.h"
#include "world/level/LevelHelper.h"
#include "world/level/LevelManager.h"
#include "world/portal/ParallelGridWorld.h"
#include "world/portal/ParallelUniverse.h"

namespace app {

namespace {

// N (stages 1 to N) or FIRST-LAST, from 1 on.
std::optional<std::pair<int, int>> parseStageRange(const std::string& text) {
  // The whole piece must be consumed: "12x", an empty piece and a number too big for int all give
  // nullopt.
  auto number = [](const std::string& piece) -> std::optional<int> {
    int value = 0;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
    return value;
  };
  // The search starts at index 1 so that a leading minus is not taken for the range's dash. "5-8"
  // gives 5 and 8, and "8" gives 1 and 8. "-5" is read as the number -5, which the check on the
  // last stage then refuses.
  auto dash = text.find('-', 1);
  auto first = dash == std::string::npos ? std::optional<int>(1) : number(text.substr(0, dash));
  auto last = number(dash == std::string::npos ? text : text.substr(dash + 1));
  if (!first || !last || *first < 1 || *last < *first) return std::nullopt;
  return std::pair{*first, *last};
}

// Turns a parsed list back into the single comma-separated string HeadlessStages is given, so the
// default boxes become "Base,Forest".
std::string joined(const std::vector<std::string>& pieces) {
  std::string text;
  for (const auto& piece : pieces) text += (text.empty() ? "" : ",") + piece;
  return text;
}

// One word for each square, taken from the first occupant found in the order character, element,
// loot. Loot lying under a character therefore does not show. "o" is a square with none of the
// three, "?" a place without a square.
std::string token(const world::Square* square) {
  if (!square) return "?";
  for (const world::InGameEntity* occupant : {square->Character(), square->Element(), square->Loot()})
    if (occupant) return occupant->Id();
  return "o";
}

// Row 0 is the board's top, so the text reads the way the board looks. The indent sets portal
// worlds off from the stage's own board.
void printBoard(std::ostream& out, const world::GridWorld& grid, const char* indent = "") {
  for (int row = 0; row < grid.Rows(); ++row) {
    out << indent;
    for (int col = 0; col < grid.Cols(); ++col) out << (col ? " " : "") << token(grid.Square(col, row));
    out << "\n";
  }
}

// Reads the manager's current level, so it must run before the next NextStage call. A null grid
// leaves just the heading line.
void printStage(std::ostream& out, int stage, const world::LevelManager& manager, const world::GridWorld* grid) {
  const world::Level* level = manager.CurrentLevel();
  out << "stage " << stage << " " << manager.CurrentEnvironment() << " "
      << (level && level->Template() ? level->Template()->Name() : "(none)");
  if (level && level->IsReversed()) out << " mirrored";
  if (world::LevelHelper::IsBossLevel()) out << " boss";
  if (world::LevelHelper::IsAwardLevel()) out << " award";
  out << "\n";
  if (grid) printBoard(out, *grid);
}

// One block per portal world, in generation order: where its portal stands (on the stage's
// board or in an earlier world), then its squares.
void printWorlds(std::ostream& out, const world::ParallelUniverse& universe) {
  const auto worlds = universe.ParallelWorlds();
  for (std::size_t i = 0; i < worlds.size(); ++i) {
    const world::ParallelGridWorld& world = *worlds[i];
    const world::Square* portal = world.PortalSquare();
    std::string board = "stage";
    // Only earlier worlds are searched, since a portal stands on the stage or in a world made
    // before. With no match the text stays "stage"; a match with worlds[0] reads "world 1", the
    // same number that world's own block carries.
    for (std::size_t j = 0; j < i; ++j)
      if (portal && portal->Grid() == worlds[j]) board = "world " + std::to_string(j + 1);
    out << "  world " << i + 1 << " " << (world.DrawnFrom() ? world.DrawnFrom()->Environment() + " " +
                                                                   world.DrawnFrom()->Name() : "(none)");
    if (portal) out << " through " << portal->ColumnIndex() << "," << portal->RowIndex() << " of the " << board;
    out << "\n";
    printBoard(out, world, "  ");
  }
}

class CatalogueCommand : public SimCommand {
 public:
  void defineOptions(CLI::App& command) override {
    // Exactly two values are required because run reads seeds_[0] and seeds_[1] without looking at
    // the size.
    command.add_option("--seeds", seeds_, "the environment and level-generation seeds")
        ->required()->delimiter(',')->expected(2)->check(wholeNumber(INT32_MIN, INT32_MAX))
        ->option_text("ENV,LEVEL");
    // An empty string from the validator means the text is accepted. The same parser serves here
    // and in run, so the two cannot disagree about what a range is.
    command.add_option("--stages", stages_, "the stages to print: N (1 to N) or FIRST-LAST")
        ->check(CLI::Validator(
            [](std::string& text) {
              return parseStageRange(text) ? std::string() : "takes N or FIRST-LAST, from 1 on, not \"" + text + "\"";
            },
            "", "stage range"))
        ->option_text("N|FIRST-LAST (default 1-24)");
    command.add_option("--boss-deaths", bossDeaths_, "stages after which the boss counts as beaten")
        ->delimiter(',')->check(wholeNumber(1, INT32_MAX))->option_text("STAGE,...");
    command.add_option("--hero", hero_, "the hero's character id")->check(characterId())->option_text("ID (default base_SimpleAdventurer)");
    command.add_option("--boxes", boxes_, "the content boxes of the run")->delimiter(',')->check(contentBox())
        ->option_text("BOX,... (default Base,Forest)");
    command.add_option("--bosses", bosses_, "the boss ids of the run")->delimiter(',')->check(characterId())
        ->option_text("ID,... (default forest_BossTroll)");
  }

  int run() override {
    // Dereferenced without a test: the validator has accepted any given text, and the default
    // "1-24" parses.
    auto [first, last] = *parseStageRange(stages_);
    // Declared before the stages so that it is destroyed after them.
    engine::Runtime runtime;
    interface::registerGameComponents();
    world::HeadlessStages stages({seeds_[0], seeds_[1], hero_, joined(boxes_), joined(bosses_)});
    if (!stages.Ready()) return 1;
    // Counts from 1 even when the range starts later, because NextStage only moves on by one. For
    // "10-12", stages 1 to 9 are generated but not printed.
    for (int stage = 1; stage <= last; ++stage) {
      stages.NextStage();
      if (stage >= first) {
        printStage(std::cout, stage, stages.Manager(), stages.Board());
        printWorlds(std::cout, stages.Universe());
      }
      // Comes after the printing and before the next NextStage, so a beaten boss can only change
      // later stages. Stages before the printed range count too, and a stage listed twice still
      // calls BossWin once.
      if (std::count(bossDeaths_.begin(), bossDeaths_.end(), stage)) stages.BossWin();
    }
    return 0;
  }

 private:
  // The initial values here are the defaults. They are repeated by hand in the option texts above,
  // so change both together.
  std::vector<int32_t> seeds_;
  std::string stages_ = "1-24";
  std::vector<int> bossDeaths_;
  std::string hero_ = "base_SimpleAdventurer";
  std::vector<std::string> boxes_ = {"Base", "Forest"};
  std::vector<std::string> bosses_ = {"forest_BossTroll"};
};

// Nothing refers to this object by name; constructing it during static initialisation is its whole
// use.
const SimCommandRegistration<CatalogueCommand> registration(
    "catalogue", "print each stage the seeds give: its number, environment and template, then its board and its portal worlds");

}  // namespace

}  // namespace app
