#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Handle.h"
#include "engine/objects/Template.h"
#include "world/level/LevelPlanContext.h"

namespace world {

class ElementsManager;
class GridWorld;
class InGameEntity;
class LevelManager;
class ParallelUniverse;
class PrefabsManager;
class RunSeed;

// The stages of a run built one after the other from the content pack without playing: the
// hero enters each stage on the first open square of the old top row (under a closed one, on
// its first square without a character); its portals open their worlds as the stage's
// notification is raised. What the catalogue
// prints and the benchmarks time. Needs a current engine::Runtime; installs its own context.
class HeadlessStages : public LevelPlanContext {
 public:
  struct Run {
    int32_t envSeed = 0;
    int32_t levelSeed = 0;
    std::string hero = "base_SimpleAdventurer";
    std::string boxes = "Base,Forest";
    std::string bosses = "forest_BossTroll";
  };

  explicit HeadlessStages(const Run& run);
  ~HeadlessStages() override;
  HeadlessStages(const HeadlessStages&) = delete;
  HeadlessStages& operator=(const HeadlessStages&) = delete;

  // False (logged) when the pack has no board template.
  bool Ready() const { return board_ != nullptr; }
  // The next stage: re-seeding, the plan's level, the new board with the old top row.
  void NextStage();
  void BossWin();

  int Stage() const { return stage_; }
  LevelManager& Manager() { return *manager_; }
  GridWorld* Board() const { return grid_; }
  // The stage's portal worlds, in generation order.
  ParallelUniverse& Universe() const { return *universe_; }

  // --- the run's context
  InGameEntity* Hero() override { return hero_.get(); }
  GridWorld* MainGrid() override { return grid_; }
  int StageNumber() override { return stage_; }
  InGameEntity* Spawn(const std::string& id, Square* square) override;

 protected:
  PrefabsManager* CharacterRegistry() override { return characters_; }

 private:
  void MakeHero(const std::string& heroId);

  GameContext* previousContext_ = nullptr;
  std::shared_ptr<const engine::Template> board_;
  engine::Object* registries_ = nullptr;
  ElementsManager* elements_ = nullptr;
  PrefabsManager* characters_ = nullptr;
  ParallelUniverse* universe_ = nullptr;
  std::unique_ptr<RunSeed> seed_;
  std::unique_ptr<LevelManager> manager_;
  engine::Handle<InGameEntity> hero_;
  GridWorld* grid_ = nullptr;
  int stage_ = 0;
};

}  // namespace world
