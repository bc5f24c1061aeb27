/*
 * Unlocks the configured achievement from the object's "Death" event.
 */
#include "effects/progress/UnlockHeroAchievement.h"

#include "effects/progress/HeroAchievement.h"
#include "services/AchievementsHelper.h"
#include "world/health/KillerArgument.h"

namespace effects {

bool UnlockHeroAchievement::Death(world::KillerArgument* killer) {
  // With the flag off the killer is not examined at all, so a death with a null killer unlocks
  // too; with it on, a null killer unlocks nothing.
  if (!mustBeKilledByPlayer || HeroAchievement::KilledByHero(killer))
    services::AchievementsHelper::UnlockAchievement(achievementId);
  return false;
}

const EffectHandlers& UnlockHeroAchievement::Handlers() const {
  static const EffectHandlers handlers(Effect::Handlers(),
                                       {{"Death", EffectHandlers::of(&UnlockHeroAchievement::Death)}});
  return handlers;
}

}  // namespace effects
