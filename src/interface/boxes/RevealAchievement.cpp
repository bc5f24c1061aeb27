/*
 * Hands the component's achievement id to the achievements helper.
 */
#include "interface/boxes/RevealAchievement.h"

#include "services/AchievementsHelper.h"

namespace interface {

void RevealAchievement::Reveal() const { services::AchievementsHelper::RevealAchievement(achievementId); }

}  // namespace interface
