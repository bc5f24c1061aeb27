/*
 * On creation, may swap the authored sprite for one of its variations, using the run's
 * level-generation source.
 */
#include "world/level/dressing/SpriteVariations.h"

#include "engine/base/Log.h"
#include "engine/drawing/SpriteRenderer.h"
#include "world/RunSeed.h"
#include "world/level/dressing/DressingSprite.h"

namespace world {

void SpriteVariations::awake() {
  RunSeed* seed = RunSeed::instance();
  if (!seed) return;  // outside a run (collections, tools) nothing is dressed
  SeededRandom& random = seed->RandomLevelGeneration();
  // A variationProbability of 2 passes on 0 and 1, two values in five; the second draw is made
  // only after passing.
  if (random.Next(0, 5) >= variationProbability) return;
  const int index = random.Next(0, static_cast<int>(spritesVariations.size()));
  if (spritesVariations.empty()) {
    engine::Log::error(DressedName(*this) + ": SpriteVariations has no sprites; the authored one stays");
    return;
  }
  SetDressingSprite(*this, spritesVariations[index]);
}

}  // namespace world
