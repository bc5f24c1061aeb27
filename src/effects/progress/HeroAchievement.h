#pragma once

namespace world {
class Entity;
struct KillerArgument;
}  // namespace world

namespace effects {

// Who gets the credit for a death or a destruction.
class HeroAchievement {
 public:
  static bool IsHero(const world::Entity* entity);
  static bool KilledByHero(const world::KillerArgument* killer);
};

}  // namespace effects
