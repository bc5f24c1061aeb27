/*
 * Matches the sprite of the ground's renderer against groundSprites by equality. A square without
 * ground, or whose ground has no renderer, never fits, and with an empty groundSprites nothing
 * fits at all.
 */
#include "world/level/generators/SpecificGroundGenerator.h"

#include <algorithm>

#include "engine/objects/Object.h"
#include "engine/drawing/SpriteRenderer.h"
#include "world/board/Square.h"

namespace world {

bool SpecificGroundGenerator::PlaceEntity(std::vector<Square*>& squares, SeededRandom& random) {
  return PlaceOnFirstFitting(squares, random);
}

bool SpecificGroundGenerator::Fits(const Square& square) const {
  if (!square.IsFree() || !square.Ground()) return false;
  const auto* renderer = square.Ground()->getComponent<engine::SpriteRenderer>();
  return renderer && std::find(groundSprites.begin(), groundSprites.end(), renderer->sprite) != groundSprites.end();
}

}  // namespace world
