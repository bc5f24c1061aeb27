#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "app/BotPlayer.h"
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

int runBot(const std::vector<std::string>& arguments) {
  std::string runs = "1", seed = "1", maxTurns = "200";
  if (!readOptions(arguments, {{"--runs", &runs}, {"--seed", &seed}, {"--max-turns", &maxTurns}})) return 2;
  int count = std::stoi(runs), crashes = 0, hangs = 0, violations = 0;
  for (int i = 1; i <= count; ++i) {
    switch (playInChild(std::stoull(seed), i, std::stoi(maxTurns))) {
      case Outcome::Crashed: ++crashes; break;
      case Outcome::Hung: ++hangs; break;
      case Outcome::Violated: ++violations; break;
      case Outcome::Fine: break;
    }
  }
  std::cout << count << " runs, " << crashes << " crashes, " << hangs << " hangs, " << violations
            << " invariant violations\n";
  return crashes + hangs + violations == 0 ? 0 : 1;
}

SimCommandRegistration registration({"bot", "[--runs N] [--seed S] [--max-turns T]",
                                      "play runs with a seeded random-touch player and check invariants", runBot});

}  // namespace
}  // namespace app
