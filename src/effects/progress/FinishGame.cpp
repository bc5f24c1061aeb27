#include "effects/progress/FinishGame.h"

#include "effects/progress/VictoryHandOver.h"
#include "services/AchievementsHelper.h"
#include "services/GamesServiceIds.h"
#include "services/LeaderboardHelper.h"
#include "services/save/HeroesScoreSaveHelper.h"
#include "turn/TurnContext.h"
#include "turn/characters/Hero.h"
#include "world/GameContext.h"
#include "world/GameData.h"
#include "world/board/InGameEntity.h"

namespace effects {

namespace {
// Green chests at a run's start: all still there, the player never asked for help.
constexpr int kGreenChests = 2;
}  // namespace

bool FinishGame::DefaultEffect(world::EventArgs*) {
  if (world::GameData::greenChestRemaining == kGreenChests)
    services::AchievementsHelper::UnlockAchievement(services::GamesServiceIds::achievement_no_help_needed);
  turn::TurnContext::instance().SetIsHeroTurn(false);
  SaveAndSubmitScore();
  // This object may go in the very step that finished the run; the hand-over must not.
  VictoryHandOver::Start();
  return true;
}

void FinishGame::SaveAndSubmitScore() {
  world::InGameEntity* hero = world::GameContext::instance().Hero();
  auto* heroComponent = hero ? hero->object()->getComponent<turn::Hero>() : nullptr;
  if (!heroComponent) return;
  const int score = heroComponent->GetScore();
  services::HeroesScoreSaveHelper::SaveScore(hero->Id(), score);
  services::LeaderboardHelper::SubmitBestScore(hero->Id(), score);
}

}  // namespace effects
