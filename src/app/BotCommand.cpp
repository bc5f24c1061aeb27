#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "app/BotPlayer.h"
#include "app/LeakCheck.h"
#include "app/OptionChecks.h"
#include "app/SimCommand.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace app {

namespace {

enum class Outcome { Fine, Hung, Violated, Crashed };

std::string describe(int index, const BotRunResult& r) {
  std::ostringstream line;
  line << "run " << index << ": seeds " << r.envSeed << "," << r.levelSeed << " stages " << r.stages << " turns "
       << r.turns << " " << r.ending;
  for (const auto& v : r.violations) line << "\n  invariant broken: " << v;
  return line.str();
}

// Each run plays in a child process of its own, so a crash is counted, not fatal.
Outcome playInChild(std::uint64_t seed, int index, int maxTurns) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return Outcome::Crashed;
  std::fflush(stdout);
  pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    BotPlayer bot(seed + static_cast<std::uint64_t>(index), maxTurns);
    auto [env, level] = botRunSeeds(seed, index);
    bot.setRunSeeds(env, level);
    BotRunResult result;
    {
      engine::Runtime runtime;
      result = bot.play(runtime);
    }
    if (leaksFound()) result.violations.push_back("memory leaked (LeakSanitizer's report is on standard error)");
    std::string line = describe(index, result) + "\n";
    char code = result.hung ? 'H' : result.violations.empty() ? 'F' : 'V';
    line.insert(line.begin(), code);
    ssize_t written = write(pipeEnds[1], line.data(), line.size());
    (void)written;
    close(pipeEnds[1]);
    _exit(0);
  }
  close(pipeEnds[1]);
  std::string output;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<std::size_t>(n));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (output.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::cout << "run " << index << ": crashed"
              << (WIFSIGNALED(status) ? " (signal " + std::to_string(WTERMSIG(status)) + ")" : std::string()) << "\n";
    return Outcome::Crashed;
  }
  std::cout << output.substr(1);
  switch (output[0]) {
    case 'H': return Outcome::Hung;
    case 'V': return Outcome::Violated;
    default: return Outcome::Fine;
  }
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
  }

  int run() override {
    int crashes = 0, hangs = 0, violations = 0;
    for (int i = 1; i <= runs_; ++i) {
      switch (playInChild(seed_, i, maxTurns_)) {
        case Outcome::Crashed: ++crashes; break;
        case Outcome::Hung: ++hangs; break;
        case Outcome::Violated: ++violations; break;
        case Outcome::Fine: break;
      }
    }
    std::cout << runs_ << " runs, " << crashes << " crashes, " << hangs << " hangs, " << violations
              << " invariant violations\n";
    return crashes + hangs + violations == 0 ? 0 : 1;
  }

 private:
  static constexpr int kMostRuns = 1000000;
  static constexpr int kMostTurns = 1000000;
  int runs_ = 1;
  std::uint64_t seed_ = 1;
  int maxTurns_ = 200;
};

const SimCommandRegistration<BotCommand> registration(
    "bot", "play runs with a seeded random-touch player and check invariants");

}  // namespace
}  // namespace app
