#pragma once

namespace loot {

// The rune counter: kills of hostile characters earn points, and a drop may turn into a rune
// once enough have been earned. Kept for the whole launch, across runs.
class RuneData {
 public:
  static inline int runicPoints = 0;
  static inline int runicPointsNeeded = 8;

  static void AddRunicPoints(int points) { runicPoints += points; }
  // Back to the counter of a fresh launch (a replayed run must not inherit the runs before it).
  static void Reset() {
    runicPoints = 0;
    runicPointsNeeded = 8;
  }
  // True when this drop becomes a rune: the need then grows by 10 or 11 and the points restart.
  static bool SpawnRune();
};

}  // namespace loot
