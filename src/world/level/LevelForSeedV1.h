#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Handle.h"
#include "engine/objects/Template.h"
#include "world/level/Generator.h"
#include "world/level/GeneratorCache.h"
#include "world/level/Level.h"

namespace world {

class InGameEntity;
class Square;

// The stage generation of seed version 1: every draw comes from the run seed's
// level-generation source, in a fixed order, so the same seeds give the same stage.
class LevelForSeedV1 : public Level {
 public:
  // Bound of the loops that draw until something fits; ordinary stages end long before.
  static constexpr int kMaxAttempts = 501;
  static constexpr int kAlterationTries = 3;
  static constexpr const char* kGreenChest = "base_GreenChest";
  static constexpr const char* kBossSign = "base_BossSign";

  // The generators come from `generators`, which the level manager keeps for the whole run.
  explicit LevelForSeedV1(LevelTemplatePtr levelTemplate,
                          std::shared_ptr<GeneratorCache> generators = std::make_shared<GeneratorCache>());
  ~LevelForSeedV1() override;

  // A parallel world's level: its alterations draw no other environment and place no green
  // chest, and its first stage is not the main board's.
  void SetParallelWorld(bool parallel) { parallelWorld = parallel; }

  // One mirror draw when reverseAllowed (a 1 mirrors every line), then the rows text becomes
  // the token list.
  void GenerateGrid(bool reverseAllowed) override;
  // Removes some elements, adds some through the element generators, and on the first three
  // stages puts down the run's green chests.
  void AlterateGrid(GridWorld& grid) override;
  void PlaceBossSign(GridWorld& grid) override;
  void PlaceLoots(GridWorld& grid) override;
  void SpawnCharacters(GridWorld& grid) override;

  void ApplyAlteration(std::vector<Square*>& squares);
  void PlaceGreenChest(GridWorld& grid);
  void PlaceBossSignElement(GridWorld& grid);
  // A character of the environment no stronger than the stage allows; none when nothing fits.
  InGameEntity* SpawnCharacter(GridWorld& grid, const std::string& env, int stagePower, int characterRarity);
  void ImproveCharacters(std::vector<engine::Handle<InGameEntity>> characters, int stagePower);

  // The tokens of a rows text: lines split on "\n", tokens on ","; an exact "o" is empty,
  // every other token is trimmed; mirrored, each line's tokens come in reverse order.
  static std::vector<std::string> Tokens(const std::string& rowsText, bool reverse);

 private:
  static std::vector<std::string> CreateRow(const std::string& line, bool reverse);
  // An environment drawn from the loaded ones ("" when none is loaded); always one draw.
  std::string DrawEnvironment();

  bool parallelWorld = false;
  // Working list of one alteration.
  std::vector<Generator*> theGenerators;
  std::shared_ptr<GeneratorCache> generators_;
};

}  // namespace world
