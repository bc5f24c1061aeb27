#pragma once
#include <optional>
#include <string>

namespace app {

struct BotRunResult;

// What bot runs came to, one run's or the sum of many, for the bot's totals line.
struct RunTally {
  int deaths = 0;
  int victories = 0;
  int bossesBeaten = 0;
  int deepestStage = 0;
  int kills = 0;  // characters killed to the hero's credit
  int loots = 0;  // loots the hero picked up
  int stalls = 0;

  static RunTally of(const BotRunResult& run);
  // Sums every figure but the deepest stage, which is the deepest of both.
  void add(const RunTally& other);
  // "deaths D, victories W, bosses beaten B, deepest stage S, kills K, loots L, stalls T"
  std::string line() const;

  // The figures as one line of numbers, to hand a run's tally from its process to the bot's.
  std::string encode() const;
  static std::optional<RunTally> decode(const std::string& text);

  bool operator==(const RunTally&) const = default;
};

}  // namespace app
