#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Object.h"

namespace engine {
class Runtime;
}

namespace app {

// What one bot run came to.
struct BotRunResult {
  int envSeed = 0;
  int levelSeed = 0;
  int stages = 0;
  bool started = false;  // the hero's first turn began
  int turns = 0;         // hero turns played to their end
  std::string ending;  // "killed by <id>", "turn limit reached", "stalled at ...", ...
  bool hung = false;
  // The hero could act, but no way he was asked to act answered: nothing will move again.
  bool stalled = false;
  bool died = false;  // the run ended in the hero's death
  int bossesBeaten = 0;
  int kills = 0;  // characters killed to the hero's credit
  int loots = 0;  // loots the hero picked up
  std::vector<std::string> violations;
};

// A player that touches the board at random: beside the hero mostly, anywhere sometimes.
// Everything it does comes from its seed, so a run replays exactly.
class BotPlayer {
 public:
  BotPlayer(std::uint64_t seed, int maxTurns) : seed_(seed), maxTurns_(maxTurns) {}

  // The run's seeds; -1 lets the game draw them.
  void setRunSeeds(int envSeed, int levelSeed) {
    envSeed_ = envSeed;
    levelSeed_ = levelSeed;
  }

  // Frames where only time passes are counted without stepping them (the default); the run
  // is the same either way.
  void setSkipIdleFrames(bool skip) { skipIdleFrames_ = skip; }

  // Plays one run in the runtime, which must be fresh, until the hero's final death, the
  // turn limit, a hero who can act but whom nothing answers (a stall), or a wait that never
  // ends (a hang).
  BotRunResult play(engine::Runtime& runtime);

 private:
  // Touches the board; answers the way it asks the hero to act ("ActionUp", ...), if any.
  std::string touchSomewhere();
  // Now and then presses a take button of the loot under the hero; true when it did.
  bool pressTakeButton();
  void checkInvariants(BotRunResult& result) const;

  std::uint64_t seed_;
  int maxTurns_;
  int envSeed_ = -1;
  int levelSeed_ = -1;
  bool skipIdleFrames_ = true;
  std::vector<engine::Handle<engine::Object>> takeButtons_;
};

// The run seeds the bot uses for run `index` of a session seeded with `seed`.
std::pair<int, int> botRunSeeds(std::uint64_t seed, int index);

}  // namespace app
