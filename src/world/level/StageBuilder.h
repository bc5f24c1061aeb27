#pragma once
#include "engine/objects/Template.h"

namespace world {

class GridWorld;
class Level;

// Builds the main board of a stage in the game controller's order, once the LevelManager has
// chosen the stage's level: squares, tokens and alterations, the old board's top row as the new
// bottom row, then (unless the stage is a locked boss or award stage) the direction signs, the
// boss sign and the characters, and last the loot and the template's special scripts.
class StageBuilder {
 public:
  struct Result {
    GridWorld* grid = nullptr;
    // A boss or award stage: its top row does not lead on until it is unlocked.
    bool locked = false;
  };

  static Result Build(const engine::Template& boardPrefab, Level& level, GridWorld* previous,
                      const std::string& environment);
};

}  // namespace world
