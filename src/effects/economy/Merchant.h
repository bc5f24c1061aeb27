#pragma once
#include <string>
#include <vector>

#include "effects/core/Effect.h"
#include "world/board/RarityLevel.h"

namespace world {
class InGameEntity;
}

namespace effects {

// Sells for one coin: a character with coins who touches the merchant pays him one and, by
// `chanceToDrop` %, the merchant throws loot onto free squares of his board: one of
// `products`, else one of `lootType` (any type when empty) of a drawn rarity.
class Merchant : public Effect {
 public:
  static inline const std::vector<float> kRarityWeights{14, 50, 25, 10, 1};
  // From this draw on, a typed draw takes the first available loot whatever its rarity.
  static constexpr int kAnyRarityAfter = 300;

  int chanceToDrop = 34;
  std::vector<std::string> products;
  std::string lootType;
  int numLootsMin = 1;
  int numLootsMax = 1;
  // Black stands for each loot's own rarity colour.
  engine::Color color{0, 0, 0, 1};

  std::string EffectDescription() override;

  static void describeFields(engine::Fields<Merchant>& f) {
    Effect::describeFields(f);
    f.add("chanceToDrop", &Merchant::chanceToDrop)
        .add("products", &Merchant::products)
        .add("lootType", &Merchant::lootType)
        .add("numLootsMin", &Merchant::numLootsMin)
        .add("numLootsMax", &Merchant::numLootsMax)
        .add("color", &Merchant::color);
  }

 protected:
  const EffectHandlers& Handlers() const override;

 private:
  // "Interaction" and "OnInteraction" (the buyer).
  bool Sell(world::InGameEntity* buyer);
  static void PlayBuyAnimation(world::InGameEntity& buyer, const world::InGameEntity& merchant);
  bool DropOne(world::InGameEntity& merchant) const;
  std::string ProductId() const;
  // An id of the type whose rarity is at most the drawn one; empty when none turned up.
  std::string TypedId(world::RarityLevel atMost) const;
};

}  // namespace effects
