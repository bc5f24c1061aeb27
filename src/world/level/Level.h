#pragma once
#include <string>
#include <vector>

#include "world/level/LevelTemplate.h"

namespace world {

class GridWorld;

// One stage built from a level template: the token grid and the steps that fill a board.
// The game controller calls, in order: GenerateGrid, then (through the board's own
// generation) AlterateGrid, then PlaceBossSign, SpawnCharacters, PlaceLoots and
// ProcessSpecialScripts.
class Level {
 public:
  explicit Level(LevelTemplatePtr levelTemplate);
  virtual ~Level() = default;

  // Tokens in the board's square order: "" empty, else a template id with its marker.
  const std::vector<std::string>& LevelElements() const { return levelElements; }
  const std::string& Environment() const { return environment; }
  const std::string& SpecificGround() const { return specificGround; }
  const std::string& SpecificMusic() const { return specificMusic; }
  bool EnableClouds() const { return cloudsEnabled; }
  bool IsReversed() const { return reverse; }
  const LevelTemplatePtr& Template() const { return template_; }

  virtual void GenerateGrid(bool reverseAllowed) = 0;
  virtual void AlterateGrid(GridWorld& grid) = 0;
  virtual void PlaceBossSign(GridWorld& grid) = 0;
  virtual void PlaceLoots(GridWorld& grid) = 0;
  virtual void SpawnCharacters(GridWorld& grid) = 0;
  // Runs every special script of the template, in list order.
  void ProcessSpecialScripts(GridWorld& grid);

 protected:
  std::vector<std::string> levelElements;
  bool reverse = false;
  std::string environment;
  std::string levelRows;
  std::vector<float> charactersMax;
  std::string specificGround;
  std::string specificMusic;
  bool cloudsEnabled = true;

 private:
  LevelTemplatePtr template_;
};

}  // namespace world
