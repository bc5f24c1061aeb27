#pragma once
#include "world/GameContext.h"

namespace world {

// The level-plan answers of the run's context, read from the LevelManager of the run: the game
// controller's context (and the headless tools') derive from it.
class LevelPlanContext : public GameContext {
 public:
  bool IsBossLevel() override;
  bool IsAwardLevel() override;
  std::string CurrentEnvironment() override;
  int NumBoss() override;
  std::shared_ptr<const engine::Template> SpecificGround() override;
  void AlterateGrid(Level* level, GridWorld& grid) override;
};

}  // namespace world
