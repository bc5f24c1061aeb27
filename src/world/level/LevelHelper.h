#pragma once

namespace world {

// Where the current stage stands in the boss cycle.
class LevelHelper {
 public:
  // The boss period. The plan puts a boss on every twelfth stage and nothing else may.
  static constexpr int kStagesNumberBeforeBoss = 12;

  // The game controller's stage is a boss stage whose boss could be had.
  static bool IsBossLevel();
  // Stage numbers above 0 that are multiples of the boss period.
  static bool IsBossLevel(int stageNumber);
  // Every boss of the run is beaten.
  static bool IsAwardLevel();
};

}  // namespace world
