#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/objects/Signal.h"
#include "world/level/BossData.h"
#include "world/level/EnvironmentPart.h"
#include "world/level/GeneratorCache.h"
#include "world/level/Level.h"
#include "world/level/LevelTemplate.h"

namespace world {

class Square;

// Turns the run's seeds into its stages: cycles of 12 stages, each with a plan of three
// environment parts, then stages in the environment of the coming boss, then the boss stage;
// after the last boss the award stage. One per run, built right after the RunSeed.
class LevelManager {
 public:
  static constexpr int kCycleLength = 12;
  // Bound of the template redraws: ordinary content finds a fitting template long before.
  static constexpr int kMaxRedraws = 501;
  static constexpr const char* kBossChest = "base_BossChest";

  // Loads the templates of every box of the run, orders the bosses and draws the first plan.
  LevelManager();
  ~LevelManager();
  LevelManager(const LevelManager&) = delete;
  LevelManager& operator=(const LevelManager&) = delete;

  // The LevelManager built last, or none once it is gone.
  static LevelManager* instance() { return instance_; }

  // Chooses the stage's environment and level; announces a change of environment.
  void NewLevel(int stageNumber);
  // A boss died (on one of the squares it stood on): one more boss beaten and a new plan for
  // the next cycle; the boss chest appears there, or after the last boss the stage unlocks.
  void BossWin(Square* bossSquare);

  // The plan's three parts, drawn on the environment source.
  void GenerateThreeParts();

  // Raised with the new environment after the level is set, only when it changed.
  static inline engine::Signal<const std::string&> OnEnvironmentChange;

  int NumBoss() const { return numBoss; }
  const std::vector<std::string>& BossIds() const { return bossIds; }
  const std::string& CurrentEnvironment() const { return currentEnvironment; }
  Level* CurrentLevel() const { return currentLevel.get(); }
  const std::vector<std::string>& BoxIds() const { return boxIds; }
  const std::vector<std::string>& EnvironmentIds() const { return environmentIds; }
  const BossData* CurrentBoss() const { return currentBoss.get(); }
  const std::vector<EnvironmentPart>& EnvironmentParts() const { return environmentParts; }
  // Replaces the plan (tests and tools that study a given plan).
  void SetEnvironmentParts(std::vector<EnvironmentPart> parts) { environmentParts = std::move(parts); }
  // The ordinary templates of an environment, in load order (empty when it has none).
  const std::vector<LevelTemplatePtr>& Levels(const std::string& environment) const;
  // Every boss of the run is beaten.
  bool IsAwardLevel() const;
  // The current stage is the award stage, built from the last boss's award level.
  bool OnAwardStage() const;
  // The boss the current stage's boss branch asked for could not be had (no template, no
  // Boss component or no boss levels): the stage is played as an ordinary stage of the plan.
  bool StageBossMissing() const { return stageBossMissing; }

 private:
  void LoadTemplates();
  void OrderBosses();
  std::string DrawEnvironment();
  // The boss of that entry of the boss order, read once and kept; none when unusable.
  std::shared_ptr<const BossData> Boss(int index);
  // Environment of the first boss level of the boss to come ("" when there is none).
  std::string NextBossEnvironment();
  LevelTemplatePtr ChooseTemplate(int stageNumber, const std::string& old, bool changed, bool ending);
  void SetLevel(const LevelTemplatePtr& levelTemplate);

  static inline LevelManager* instance_ = nullptr;

  std::string currentEnvironment;
  std::unique_ptr<Level> currentLevel;
  std::shared_ptr<GeneratorCache> generators = std::make_shared<GeneratorCache>();
  std::vector<std::string> boxIds;
  std::vector<std::string> environmentIds;
  std::vector<std::pair<std::string, std::vector<LevelTemplatePtr>>> levels;
  std::vector<std::string> bossIds;
  int numBoss = 0;
  LevelTemplatePtr bossLevel;
  std::shared_ptr<const BossData> currentBoss;
  std::vector<EnvironmentPart> environmentParts;
  bool stageBossMissing = false;
  std::vector<std::pair<std::string, std::shared_ptr<const BossData>>> bossCache;
};

}  // namespace world
