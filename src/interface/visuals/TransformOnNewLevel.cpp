/*
 * On the bottom row the square is given its ground first, then its element and ground are
 * coloured; the tall-screen scale is applied on every row.
 */
#include "interface/visuals/TransformOnNewLevel.h"

#include "engine/drawing/SpriteRenderer.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace interface {

void TransformOnNewLevel::OnNewLevel() {
  // OnBottomRow is true only when there is a square, so the dereference needs no check of its own.
  if (OnBottomRow()) DressBottomSquare(*EntitySquare());
  ScaleOnTallScreen(scale18_9);
}

void TransformOnNewLevel::DressBottomSquare(world::Square& square) {
  if (!squareEnvironment.empty()) {
    // An unknown environment (logged) leaves the square its ground rather than none.
    if (auto ground = world::Square::GroundTemplate(squareEnvironment)) square.CreateGround(ground);
  }
  if (auto* element = square.Element(); element && element->SpriteRenderer()) {
    element->SpriteRenderer()->color = elementColor;
    if (!newSprite.empty()) element->SpriteRenderer()->sprite = newSprite;
  }
  // Fetched after CreateGround, so that the colour goes to the ground the square has now.
  auto* ground = square.Ground();
  if (auto* sprite = ground ? ground->getComponentInChildren<engine::SpriteRenderer>(true) : nullptr)
    sprite->color = groundColor;
}

}  // namespace interface
