#pragma once
#include <string>

namespace engine {
class Runtime;
}

namespace interface {

// Readies a runtime for play: every component class registered, `firstScene` loaded (at the
// end of the runtime's next frame) and, until the game has its own end-of-run screens, a run
// that ends in defeat or victory followed by `firstScene` again.
void launchGame(engine::Runtime& runtime, bool replayAfterRun, const std::string& firstScene = "Game");

}  // namespace interface
