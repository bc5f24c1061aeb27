/*
 * Decides whether something is on the board the hero occupies by comparing the grids of the two
 * squares, and loads templates for registry entries.
 */
#include "world/registry/BoardVisibility.h"

#include "engine/base/Log.h"
#include "engine/objects/Resources.h"
#include "world/GameContext.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace world {

bool IsOnHeroBoard(const Square* square) {
  InGameEntity* hero = GameContext::instance().Hero();
  Square* heroSquare = hero ? hero->CurrentSquare() : nullptr;
  // Grid() is tested for null first; otherwise two squares without a grid would compare equal and
  // count as sharing a board.
  return square && heroSquare && square->Grid() && square->Grid() == heroSquare->Grid();
}

bool StandsOnHeroBoard(const engine::Object* object) {
  auto* entity = object ? object->getComponent<InGameEntity>() : nullptr;
  return entity && IsOnHeroBoard(entity->CurrentSquare());
}

TemplatePtr loadConfiguredTemplate(const std::string& path, const std::string& id) {
  TemplatePtr prefab = engine::Resources::loadTemplate(path);
  if (!prefab) engine::Log::error("No template " + path + " for the id " + id);
  return prefab;
}

}  // namespace world
