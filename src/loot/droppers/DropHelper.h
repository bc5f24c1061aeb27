#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/base/Vector.h"
#include "world/board/RarityLevel.h"

namespace world {
class EventArgs;
class GridWorld;
class InGameEntity;
class Square;
}  // namespace world

namespace loot {

// What the droppers share: where a drop goes and what it is.
class DropHelper {
 public:
  // The environment weights of the single droppers and of the random multi-dropper: the
  // current environment, "Base", or one drawn among the plan's environments.
  static inline const std::vector<float> kSingleDropEnvironment{45, 45, 10};
  static inline const std::vector<float> kMultiDropEnvironment{55, 45, 5};
  static inline const engine::Color kRuneStars{7 / 255.0f, 144 / 255.0f, 133 / 255.0f, 1};

  static std::string DropEnvironment(const std::vector<float>& weights);
  // The first of the dropper's own squares once shuffled (engine source); none off the board.
  static world::Square* ShuffledFootprintSquare(const world::InGameEntity* dropper);
  // Animated on the square: the rune when one is due, else a loot of that rarity.
  static void DropRuneOrRarity(world::Square* square, world::RarityLevel rarity,
                               const std::vector<float>& environmentWeights);
  // A square for one loot of a multi-dropper: a free neighbour not aimed at yet, else one of
  // `fallback` not aimed at yet, drawn uniformly and remembered; none when there is none.
  static world::Square* NewTarget(const world::InGameEntity* dropper, const std::vector<world::Square*>& fallback,
                                  std::vector<engine::Handle<world::Square>>& lootTargets);
  // The world position of one of the dropper's squares drawn at random.
  static engine::Vec3 LaunchPosition(const world::InGameEntity* dropper);
  // The entity carrying this component's object.
  static world::InGameEntity* Dropper(const engine::Component& component);
  // Both bounds included (engine source).
  static int Between(int minimum, int maximum);
  // A count drawn between both bounds (included), then that many drops; whether any dropped.
  static bool DropSeveral(int minimum, int maximum, const std::function<bool()>& dropOne);
  // One id drawn uniformly (engine source); empty for no ids.
  static std::string DrawOne(const std::vector<std::string>& ids);
};

}  // namespace loot
