/*
 * Turns the hero's kills and destructions into achievement progress. Death takes its culprit from
 * a killer record and Destroy gets the entity directly, but both end in the same Increment, which
 * passes the configured id and steps on.
 */
#include "effects/progress/IncrementHeroAchievement.h"

#include "effects/progress/HeroAchievement.h"
#include "services/AchievementsHelper.h"
#include "world/board/InGameEntity.h"
#include "world/health/KillerArgument.h"

namespace effects {

bool IncrementHeroAchievement::Death(world::KillerArgument* killer) {
  if (HeroAchievement::KilledByHero(killer)) Increment();
  return false;
}

bool IncrementHeroAchievement::Destroy(world::InGameEntity* destroyer) {
  if (HeroAchievement::IsHero(destroyer)) Increment();
  return false;
}

void IncrementHeroAchievement::Increment() const {
  services::AchievementsHelper::IncrementAchievement(achievementId, steps);
}

const EffectHandlers& IncrementHeroAchievement::Handlers() const {
  // Built once on first use and shared by all instances; the base table is passed in so that its
  // handlers stay available beside these two.
  static const EffectHandlers handlers(Effect::Handlers(),
                                       {{"Death", EffectHandlers::of(&IncrementHeroAchievement::Death)},
                                        {"Destroy", EffectHandlers::of(&IncrementHeroAchievement::Destroy)}});
  return handlers;
}

}  // namespace effects
