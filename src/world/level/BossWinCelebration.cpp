#include "world/level/BossWinCelebration.h"

#include "world/GameContext.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/level/LevelManager.h"

namespace world {

void BossWinCelebration::Start(InGameEntity* hero, engine::Object* chest) {
  engine::Object* host = engine::Object::create("BossWin");
  host->persistent = true;
  auto* celebration = host->addComponent<BossWinCelebration>();
  celebration->hero_ = hero;
  celebration->chest_ = chest;
  celebration->startRoutine(celebration->Celebrate());
}

engine::Routine BossWinCelebration::Celebrate() {
  GameContext& context = GameContext::instance();
  if (InGameEntity* hero = hero_.get()) {
    hero->SetIsAnimated(true);
    holding_ = true;
  }
  context.StopMusic();
  co_await engine::WaitSeconds{kChestDelay};
  // Unless the chest is gone from its square meanwhile.
  if (engine::Object* chest = chest_.get()) {
    auto* entity = chest->getComponent<InGameEntity>();
    if (entity && entity->CurrentSquare() && entity->CurrentSquare()->Element() == entity) chest->setActive(true);
  }
  context.PlayGameSound("BossWin");
  co_await engine::WaitSeconds{kMusicDelay};
  Release();
  const LevelManager* manager = LevelManager::instance();
  context.PlayEnvironmentMusic(manager ? manager->CurrentEnvironment() : std::string());
  object()->destroy();
}

void BossWinCelebration::Release() {
  if (!holding_) return;
  holding_ = false;
  if (InGameEntity* hero = hero_.get()) hero->SetIsAnimated(false);
}

void BossWinCelebration::onDestroy() { Release(); }

}  // namespace world
