/*
 * Places stage numbers in the boss cycle, consulting the current level manager, if there is one,
 * about a missing boss or the award.
 */
#include "world/level/LevelHelper.h"

#include "world/GameContext.h"
#include "world/level/LevelManager.h"

namespace world {

bool LevelHelper::IsBossLevel(int stageNumber) {
  // 0 is a multiple of 12 too, hence the first test.
  return stageNumber > 0 && stageNumber % kStagesNumberBeforeBoss == 0;
}

bool LevelHelper::IsBossLevel() {
  const LevelManager* manager = LevelManager::instance();
  if (manager && manager->StageBossMissing()) return false;
  return IsBossLevel(GameContext::instance().StageNumber());
}

bool LevelHelper::IsAwardLevel() {
  const LevelManager* manager = LevelManager::instance();
  return manager && manager->IsAwardLevel();
}

}  // namespace world
