/*
 * Turns one finished bot run into readable text: a first line of figures, then optional indented
 * lines. No newline closes the text.
 */
#include "app/RunReport.h"

#include <sstream>

#include "app/BotPlayer.h"

namespace app {

std::string describeRun(int index, const BotRunResult& run) {
  std::ostringstream text;
  text << "run " << index << ": seeds " << run.envSeed << "," << run.levelSeed << " stages " << run.stages
       << " turns " << run.turns << " kills " << run.kills << " loots " << run.loots << " " << run.ending;
  // Without a detail no empty line appears, and the violations follow directly.
  if (!run.endingDetail.empty()) text << "\n  " << run.endingDetail;
  for (const auto& violation : run.violations) text << "\n  invariant broken: " << violation;
  return text.str();
}

}  // namespace app
