/*
 * Draws an index over a list of weights and maps it to a loot rarity. Choose scales one random
 * number to the sum of the weights, Walk finds the slot it falls in, and a separate function per
 * weight layout turns the index into a rarity. The seeded path draws from the run's
 * level-generation source, so each call moves on what that source gives next.
 */
#include "world/RandomHelper.h"

#include "engine/time/Random.h"

#include "world/GameContext.h"
#include "world/RunSeed.h"

namespace world {

std::optional<RarityLevel> RandomHelper::LootRarity(const std::vector<float>& weights) {
  return RarityFromResult(Choose(weights), weights);
}

std::optional<RarityLevel> RandomHelper::LootRaritySeeded(const std::vector<float>& weights) {
  // With no live RunSeed the source is null and Choose falls back to the engine's shared one.
  RunSeed* seed = RunSeed::instance();
  return RarityFromResult(Choose(weights, seed ? &seed->RandomLevelGeneration() : nullptr), weights);
}

std::optional<RarityLevel> RandomHelper::RarityFromResult(int index, const std::vector<float>& weights) {
  // A list shorter than six reads as zero weights past its end.
  auto weight = [&](std::size_t i) { return i < weights.size() ? weights[i] : 0.0f; };
  GameContext& context = GameContext::instance();
  switch (index) {
    case 1:
      if (weight(1) > 0) return RarityLevel::COLLECTIBLE;
      break;
    case 2:
      if (weight(2) > 0) return RarityLevel::BANAL;
      break;
    case 3:
      // At stage 2 an index of 3 gives BANAL if banal has a weight, otherwise RARE; from stage 3
      // on BANAL is no longer tried.
      if (context.StageNumber() < 3 && weight(2) > 0) return RarityLevel::BANAL;
      if (weight(3) > 0) return RarityLevel::RARE;
      break;
    case 4:
      if (context.StageNumber() < 8 && weight(3) > 0) return RarityLevel::RARE;
      if (weight(4) > 0) return RarityLevel::EXTRAORDINARY;
      break;
    case 5:
      if (context.NumBoss() == 0 && weight(4) > 0) return RarityLevel::EXTRAORDINARY;
      if (weight(5) > 0) return RarityLevel::FABLED;
      break;
    default:
      break;
  }
  return std::nullopt;
}

RarityLevel RandomHelper::TotallyRandomRarity(const std::vector<float>& weights) {
  return TrueRarityFromResult(Choose(weights));
}

RarityLevel RandomHelper::TrueRarityFromResult(int index) {
  switch (index) {
    case 2: return RarityLevel::RARE;
    case 3: return RarityLevel::EXTRAORDINARY;
    case 4: return RarityLevel::FABLED;
    default: return RarityLevel::BANAL;
  }
}

int RandomHelper::Choose(const std::vector<float>& probs, SeededRandom* randSeeded) {
  float sum = Sum(probs);
  if (!randSeeded) return Walk(probs, engine::Random::shared().range(0.0f, sum));
  // The product is taken in double and only then rounded, as stages depend on that rounding.
  double scaled = randSeeded->NextDouble() * static_cast<double>(sum);
  return Walk(probs, static_cast<float>(scaled));
}

double RandomHelper::RandomDouble(double minimum, double maximum, SeededRandom& randSeeded) {
  return minimum + (maximum - minimum) * randSeeded.NextDouble();
}

float RandomHelper::Sum(const std::vector<float>& probs) {
  float sum = 0.0f;
  for (float weight : probs) sum += weight;
  return sum;
}

int RandomHelper::Walk(const std::vector<float>& probs, float r) {
  // With weights {1, 0, 3} and r = 1, slot 0 fails and leaves 0, slot 1 fails because 0 < 0 is
  // false, and slot 2 is returned.
  for (int i = 0; i < static_cast<int>(probs.size()); ++i) {
    if (r < probs[i]) return i;
    r -= probs[i];
  }
  return static_cast<int>(probs.size()) - 1;
}

}  // namespace world
