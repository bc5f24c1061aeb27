#pragma once
#include "world/GameContext.h"

namespace world {

class PrefabsManager;

// The level-plan answers of the run's context, read from the LevelManager of the run: the game
// controller's context (and the headless tools') derive from it.
class LevelPlanContext : public GameContext {
 public:
  bool IsBossLevel() override;
  bool IsAwardLevel() override;
  std::string CurrentEnvironment() override;
  int NumBoss() override;
  bool CloudsEnabled() override;
  std::shared_ptr<const engine::Template> SpecificGround() override;
  void AlterateGrid(Level* level, GridWorld& grid) override;

  // The character templates the stages draw from, from the characters' registry.
  std::shared_ptr<const engine::Template> CharacterTemplate(const std::string& id) override;
  std::vector<std::shared_ptr<const engine::Template>> CharacterTemplates(const std::string& env) override;
  std::vector<std::shared_ptr<const engine::Template>> AllCharacterTemplates() override;

 protected:
  // The registry of character templates; none answers no templates.
  virtual PrefabsManager* CharacterRegistry() { return nullptr; }
};

}  // namespace world
