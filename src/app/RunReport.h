#pragma once
#include <string>

namespace app {

struct BotRunResult;

// The bot's report of run `index`: "run 3: seeds E,L stages S turns T kills K loots L <ending>",
// then, indented on lines of their own, where a stalled hero stood and every broken invariant.
std::string describeRun(int index, const BotRunResult& run);

}  // namespace app
