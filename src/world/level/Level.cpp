/*
 * Copies the template's settings into the stage's own fields at construction and later runs its
 * special scripts on a board.
 */
#include "world/level/Level.h"

#include "world/level/LevelSpecialScript.h"

namespace world {

Level::Level(LevelTemplatePtr levelTemplate) : template_(std::move(levelTemplate)) {
  // Without a template the fields keep their defaults.
  if (!template_) return;
  environment = template_->Environment();
  levelRows = template_->Rows();
  charactersMax = template_->CharactersMax();
  specificGround = template_->SpecificGround();
  specificMusic = template_->SpecificMusic();
  cloudsEnabled = template_->CloudsEnabled();
}

void Level::ProcessSpecialScripts(GridWorld& grid) {
  if (!template_) return;
  for (auto& script : template_->SpecialScripts()) script->Execute(grid);
}

}  // namespace world
