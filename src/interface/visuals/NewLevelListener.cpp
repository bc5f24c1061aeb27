/*
 * Subclasses put their reaction in OnNewLevel, reached through a connection that onEnable makes
 * and onDisable drops; an override of either has to call the base version to keep that. The row
 * checks go from the entity to its square and answer false when either is missing.
 */
#include "interface/visuals/NewLevelListener.h"

#include "engine/drawing/Camera.h"
#include "turn/GameController.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"

namespace interface {

namespace {

float ScreenAspect() {
  const int height = engine::Camera::screenHeight();
  // A height of zero gives 1, which is above kTallAspect, so nothing is scaled.
  return height > 0 ? static_cast<float>(engine::Camera::screenWidth()) / height : 1.0f;
}

}  // namespace

void NewLevelListener::onEnable() { newLevel_ = {turn::GameController::OnNewLevel, [this] { OnNewLevel(); }}; }

void NewLevelListener::onDisable() { newLevel_.reset(); }

world::InGameEntity* NewLevelListener::Entity() const { return object()->getComponentInParent<world::InGameEntity>(); }

world::Square* NewLevelListener::EntitySquare() const {
  auto* entity = Entity();
  return entity ? entity->CurrentSquare() : nullptr;
}

bool NewLevelListener::OnTopRow() const {
  auto* square = EntitySquare();
  return square && square->RowIndex() == 0;
}

bool NewLevelListener::OnBottomRow() const {
  auto* square = EntitySquare();
  // Rows count from 0 at the top: in a grid of 8 rows, row 7 is the bottom one.
  return square && square->Grid() && square->RowIndex() + 1 == square->Grid()->Rows();
}

void NewLevelListener::ScaleOnTallScreen(engine::Vec3 scale18_9) {
  // The aspect is width over height, so taller screens give less: 1080 by 2160 gives 0.5 and
  // scales, 1080 by 1920 gives 0.5625 and does not.
  if (ScreenAspect() <= kTallAspect) object()->localScale = scale18_9;
}

}  // namespace interface
