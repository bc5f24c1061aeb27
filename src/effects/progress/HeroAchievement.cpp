/*
 * Decides whether the hero caused a death or destruction by comparing entity pointers; a missing
 * hero, killer or entity gives false, so two nulls never match.
 */
#include "effects/progress/HeroAchievement.h"

#include "world/GameContext.h"
#include "world/board/InGameEntity.h"
#include "world/health/KillerArgument.h"

namespace effects {

bool HeroAchievement::IsHero(const world::Entity* entity) {
  const world::InGameEntity* hero = world::GameContext::instance().Hero();
  return entity && hero && entity == hero;
}

bool HeroAchievement::KilledByHero(const world::KillerArgument* killer) {
  return killer && IsHero(killer->killer.entity.get());
}

}  // namespace effects
