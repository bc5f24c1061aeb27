#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/BotStyle.h"

namespace engine {
class FrameDriver;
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
  // How the run ended: "killed by <template id>", "victory", "turn limit", "stalled", or what
  // kept it from going on ("hung waiting for ...").
  std::string ending;
  std::string endingDetail;  // where a stalled hero stood and what surrounded him
  bool hung = false;
  // The hero could act, but no way he was asked to act answered: nothing will move again.
  bool stalled = false;
  bool died = false;  // the run ended in the hero's death
  bool won = false;   // the run ended in victory
  int bossesBeaten = 0;
  int kills = 0;  // characters killed to the hero's credit
  int loots = 0;  // loots the hero picked up
  std::vector<std::string> violations;
};

// A player that plays runs through touches, in a style of its own (random touches unless told
// otherwise), and watches them for hangs, stalls and broken invariants. Everything it does
// comes from its seed, so a run replays exactly.
class BotPlayer {
 public:
  BotPlayer(std::uint64_t seed, int maxTurns);
  ~BotPlayer();

  void setStyle(std::unique_ptr<BotStyle> style) { style_ = std::move(style); }

  // The run's seeds; -1 lets the game draw them.
  void setRunSeeds(int envSeed, int levelSeed) {
    envSeed_ = envSeed;
    levelSeed_ = levelSeed;
  }

  // Content boxes the run's saves hold as bought, beside the free ones.
  void setOwnedBoxes(std::vector<std::string> boxes) { ownedBoxes_ = std::move(boxes); }

  // The hero the saves hold as current before home starts; empty keeps the saved one.
  void setHero(std::string heroId) { heroId_ = std::move(heroId); }

  // Frames where only time passes and tweens move are jumped over (the default) instead of
  // stepped; the run is the same either way.
  void setClockJumps(bool jump) { clockJumps_ = jump; }

  // Plays one run in the runtime, which must be fresh, started from the home screen by its
  // play button, until the hero's final death, the turn limit, a hero who can act but whom
  // nothing answers (a stall), or a wait that never ends (a hang).
  BotRunResult play(engine::Runtime& runtime);

 private:
  void checkInvariants(BotRunResult& result) const;
  // Waits for the home screen and presses its play button with this run's seeds.
  bool pressPlay(engine::FrameDriver& driver) const;

  std::uint64_t seed_;
  int maxTurns_;
  int envSeed_ = -1;
  int levelSeed_ = -1;
  bool clockJumps_ = true;
  std::vector<std::string> ownedBoxes_;
  std::string heroId_;
  std::unique_ptr<BotStyle> style_;
};

// The run seeds the bot uses for run `index` of a session seeded with `seed`.
std::pair<int, int> botRunSeeds(std::uint64_t seed, int index);

}  // namespace app
