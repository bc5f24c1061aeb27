#pragma once
#include <string>
#include <vector>

#include "world/level/Level.h"

namespace world {

// The stage generation of seed version 1: every draw comes from the run seed's
// level-generation source, in a fixed order, so the same seeds give the same stage.
class LevelForSeedV1 : public Level {
 public:
  explicit LevelForSeedV1(LevelTemplatePtr levelTemplate);

  // One mirror draw when reverseAllowed (a 1 mirrors every line), then the rows text becomes
  // the token list.
  void GenerateGrid(bool reverseAllowed) override;
  void AlterateGrid(GridWorld& grid) override;
  void PlaceBossSign(GridWorld& grid) override;
  void PlaceLoots(GridWorld& grid) override;
  void SpawnCharacters(GridWorld& grid) override;

  // The tokens of a rows text: lines split on "\n", tokens on ","; an exact "o" is empty,
  // every other token is trimmed; mirrored, each line's tokens come in reverse order.
  static std::vector<std::string> Tokens(const std::string& rowsText, bool reverse);

 private:
  static std::vector<std::string> CreateRow(const std::string& line, bool reverse);
};

}  // namespace world
