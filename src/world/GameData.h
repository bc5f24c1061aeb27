#pragma once
#include <string>

namespace world {

// The run state shared across scenes: what the home screen hands to the game scene, and the
// counters the whole board reads (the global turn lock above all).
struct GameData {
  // Boss ids of the home screen's boss shelf, passed into the run seed.
  static inline std::string bossIds;
  // -1 means "draw one at run start"; a drawn seed is not written back.
  static inline int envSeed = -1;
  static inline int levelSeed = -1;
  // Green chests not yet opened in this run (2 at every run start).
  static inline int greenChestRemaining = 0;
  static inline int diamondsInAwardChest = 5;
  static inline std::string lastBossId;
  // From the moment a revive offer is decided until it is accepted or refused.
  static inline bool reviveMenuIsOpen = false;
  static inline bool GamesServiceAutoConnect = true;
  // The global turn lock: while above 0 every board entity counts as turn-locked.
  static inline int turnLocked = 0;

  // Back to the values the program starts with (tests).
  static void Reset();
};

}  // namespace world
