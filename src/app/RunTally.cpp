/*
 * Reduces a bot run to seven figures that can be summed, printed, or passed on as text and read
 * back. encode() and decode() must keep the same order, since the encoded text carries no names.
 */
#include "app/RunTally.h"

#include <algorithm>
#include <sstream>

#include "app/BotPlayer.h"

namespace app {

RunTally RunTally::of(const BotRunResult& run) {
  RunTally tally;
  // Flags become 0 or 1, so that add() turns them into counts of runs.
  tally.deaths = run.died ? 1 : 0;
  tally.victories = run.won ? 1 : 0;
  tally.bossesBeaten = run.bossesBeaten;
  tally.deepestStage = run.stages;
  tally.kills = run.kills;
  tally.loots = run.loots;
  tally.stalls = run.stalled ? 1 : 0;
  return tally;
}

void RunTally::add(const RunTally& other) {
  deaths += other.deaths;
  victories += other.victories;
  bossesBeaten += other.bossesBeaten;
  deepestStage = std::max(deepestStage, other.deepestStage);
  kills += other.kills;
  loots += other.loots;
  stalls += other.stalls;
}

std::string RunTally::line() const {
  std::ostringstream text;
  text << "deaths " << deaths << ", victories " << victories << ", bosses beaten " << bossesBeaten
       << ", deepest stage " << deepestStage << ", kills " << kills << ", loots " << loots << ", stalls " << stalls;
  return text.str();
}

std::string RunTally::encode() const {
  std::ostringstream text;
  text << deaths << " " << victories << " " << bossesBeaten << " " << deepestStage << " " << kills << " " << loots
       << " " << stalls;
  return text.str();
}

std::optional<RunTally> RunTally::decode(const std::string& text) {
  RunTally tally;
  std::istringstream in(text);
  in >> tally.deaths >> tally.victories >> tally.bossesBeaten >> tally.deepestStage >> tally.kills >> tally.loots >>
      tally.stalls;
  // Accepts seven numbers with only white space after them: "0 1 2 5 9 4 0" is read, while six
  // numbers or an eighth give none. fail() is asked first, because std::ws may set it too at the
  // end of the text.
  if (in.fail() || !(in >> std::ws).eof()) return std::nullopt;
  return tally;
}

}  // namespace app
