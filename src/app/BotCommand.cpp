#include <CLI/CLI.hpp>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/BotPlayer.h"
#include "app/ChildRuns.h"
#include "app/LeakCheck.h"
#include "app/OptionChecks.h"
#include "app/RandomTouches.h"
#include "app/RunReport.h"
#include "app/RunTally.h"
#include "app/SensibleTouches.h"
#include "app/SimCommand.h"
#include "engine/platform/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/objects/Resources.h"
#include "engine/objects/Runtime.h"
#include "interface/GameComponents.h"

namespace app {

namespace {

// How a run ended, for the last line; the first letter of what its process writes.
enum class Outcome : char { Fine = 'F', Hung = 'H', Violated = 'V' };

// The players --player chooses from.
const std::map<std::string, std::function<std::unique_ptr<BotStyle>()>> kPlayers = {
    {"random", [] { return std::make_unique<RandomTouches>(); }},
    {"sensible", [] { return std::make_unique<SensibleTouches>(); }},
};

// Every run keeps its saves in a folder of its own, emptied first: runs played at once do not
// write over each other's files, and no run plays differently for the runs before it.
void useFolderOfRun(int index) {
  auto folder = engine::DataFolder::path() / "bot-runs" / std::to_string(index);
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  engine::DataFolder::set(folder);
}

// The game scene read, with the music its sound player makes, once here: every run's process
// inherits them instead of reading and making them again.
void readTheGameSceneOnce() {
  engine::Log::setMinimumLevel(engine::LogLevel::Error);
  interface::registerGameComponents();
  engine::Runtime runtime;
  engine::Resources::loadTemplate("Scenes/Game");
}

// Plays run `index` of the session; runs in the run's own process. Writes its outcome and
// tally on a first line, then its report.
std::string playOneRun(std::uint64_t seed, int index, int maxTurns, const std::string& player,
                       const std::vector<std::string>& boxes, const std::string& hero, bool everyFrame) {
  engine::Log::setMinimumLevel(engine::LogLevel::Error);
  useFolderOfRun(index);
  BotPlayer bot(seed + static_cast<std::uint64_t>(index), maxTurns);
  bot.setStyle(kPlayers.at(player)());
  bot.setOwnedBoxes(boxes);
  bot.setHero(hero);
  bot.setClockJumps(!everyFrame);
  auto [env, level] = botRunSeeds(seed, index);
  bot.setRunSeeds(env, level);
  BotRunResult result;
  {
    engine::Runtime runtime;
    result = bot.play(runtime);
  }
  if (leaksFound()) result.violations.push_back("memory leaked (LeakSanitizer's report is on standard error)");
  Outcome outcome = result.hung ? Outcome::Hung : result.violations.empty() ? Outcome::Fine : Outcome::Violated;
  return static_cast<char>(outcome) + RunTally::of(result).encode() + "\n" + describeRun(index, result) + "\n";
}

class BotCommand : public SimCommand {
 public:
  void defineOptions(CLI::App& command) override {
    command.add_option("--runs", runs_, "how many runs to play")->check(wholeNumber(0, kMostRuns))->type_name("N")
        ->capture_default_str();
    command.add_option("--seed", seed_, "the session seed: the same seed plays the same runs")
        ->check(wholeNumber(0, INT64_MAX))->type_name("S")->capture_default_str();
    command.add_option("--max-turns", maxTurns_, "hero turns a run plays at most")
        ->check(wholeNumber(0, kMostTurns))->type_name("T")->capture_default_str();
    command.add_option("--jobs", jobs_, "runs played at once; the output is the same for any number")
        ->check(wholeNumber(1, kMostJobs))->type_name("N")->capture_default_str();
    command.add_option("--player", player_, "who plays: random touches, or a sensible player who strikes, takes loot and climbs")
        ->check(CLI::IsMember(kPlayers))->type_name("random|sensible")->capture_default_str();
    command.add_option("--boxes", boxes_, "content boxes the runs own beside the free ones")->delimiter(',')
        ->check(contentBox())->option_text("BOX,... (default the free boxes)");
    command.add_option("--hero", hero_, "the current hero the runs start with from home (his box must be owned)")
        ->check(characterId())->option_text("ID (default the saved one)");
    command.add_flag("--every-frame", everyFrame_,
                     "step every frame instead of jumping the clock over frames where only time passes; the output is the same");
  }

  int run() override {
    readTheGameSceneOnce();
    // Each run plays in a child process of its own, so a crash is counted, not fatal.
    runInChildren(
        runs_, jobs_, [this](int index) { return playOneRun(seed_, index, maxTurns_, player_, boxes_, hero_, everyFrame_); },
        [this](int index, const ChildEnd& end) { count(index, end); });
    std::cout << totals_.line() << "\n";
    std::cout << runs_ << " runs, " << crashes_ << " crashes, " << hangs_ << " hangs, " << violations_
              << " invariant violations\n";
    return crashes_ + hangs_ + violations_ == 0 ? 0 : 1;
  }

 private:
  static constexpr int kMostRuns = 1000000;
  static constexpr int kMostTurns = 1000000;
  static constexpr int kMostJobs = 256;

  void count(int index, const ChildEnd& end) {
    auto lineEnd = end.output.find('\n');
    auto tally = lineEnd == std::string::npos ? std::nullopt : RunTally::decode(end.output.substr(1, lineEnd - 1));
    if (!end.clean() || !tally) {
      std::cout << "run " << index << ": crashed (" << end.howItEnded() << ")\n";
      ++crashes_;
      return;
    }
    std::cout << end.output.substr(lineEnd + 1);
    totals_.add(*tally);
    switch (static_cast<Outcome>(end.output[0])) {
      case Outcome::Hung: ++hangs_; break;
      case Outcome::Violated: ++violations_; break;
      case Outcome::Fine: break;
    }
  }

  int runs_ = 1;
  std::uint64_t seed_ = 1;
  int maxTurns_ = 200;
  int jobs_ = 1;
  std::string player_ = "random";
  std::vector<std::string> boxes_;
  std::string hero_;
  bool everyFrame_ = false;
  RunTally totals_;
  int crashes_ = 0, hangs_ = 0, violations_ = 0;
};

const SimCommandRegistration<BotCommand> registration(
    "bot", "play runs with a seeded player and check invariants");

}  // namespace
}  // namespace app
