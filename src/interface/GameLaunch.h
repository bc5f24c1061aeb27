#pragma once
#include <string>

namespace engine {
class Runtime;
}

namespace interface {

// Readies a runtime for play: every component class registered, the scene "Game" loaded
// (at the end of the runtime's next frame) and, until the game has its own end screens, a run
// that ends in defeat or victory followed by a new one.
void launchGame(engine::Runtime& runtime, bool replayAfterRun);

}  // namespace interface
