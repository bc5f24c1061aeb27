/*
 * Puts the static run state back to the same values its declarations start with.
 */
#include "world/GameData.h"

namespace world {

void GameData::Reset() {
  bossIds.clear();
  envSeed = -1;
  levelSeed = -1;
  greenChestRemaining = 0;
  diamondsInAwardChest = 5;
  lastBossId.clear();
  reviveMenuIsOpen = false;
  GamesServiceAutoConnect = true;
  turnLocked = 0;
}

}  // namespace world
