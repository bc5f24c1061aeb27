#pragma once
#include <optional>
#include <vector>

#include "world/board/RarityLevel.h"

#include "world/SeededRandom.h"

namespace world {

// The game's weighted draws.
class RandomHelper {
 public:
  // An index drawn over unnormalised weights, in single precision: from the seeded source in
  // exactly one NextDouble, or without one from the engine's shared source, 0 to the sum, both
  // included. A zero weight is never chosen by the walk; when the draw reaches the sum the last
  // index comes out, whatever its weight (-1 for no weights at all).
  static int Choose(const std::vector<float>& probs, SeededRandom* randSeeded = nullptr);

  // A loot rarity (none: nothing) over six weights (none, collectible, banal, rare,
  // extraordinary, fabled), drawn once and mapped by RarityFromResult: from the engine's
  // source, or from the run seed's level-generation source.
  static std::optional<RarityLevel> LootRarity(const std::vector<float>& weights);
  static std::optional<RarityLevel> LootRaritySeeded(const std::vector<float>& weights);
  // The rarity of a drawn index: the rarer ones wait for later stages and the first boss.
  static std::optional<RarityLevel> RarityFromResult(int index, const std::vector<float>& weights);
  // A rarity over five weights (collectible, banal, rare, extraordinary, fabled), from the
  // engine's source; a collectible draw gives a banal one.
  static RarityLevel TotallyRandomRarity(const std::vector<float>& weights);
  static RarityLevel TrueRarityFromResult(int index);

  // minimum + (maximum - minimum) * NextDouble().
  static double RandomDouble(double minimum, double maximum, SeededRandom& randSeeded);

 private:
  static float Sum(const std::vector<float>& probs);
  static int Walk(const std::vector<float>& probs, float r);
};

}  // namespace world
