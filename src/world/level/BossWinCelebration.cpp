/*
 * Plays the pause after a boss's fall as a routine on its own persistent object. Hero, chest and
 * context are held as handles and looked up again after waits, because they may vanish meanwhile.
 * Each way out passes through Release, which frees the hero.
 */
#include "world/level/BossWinCelebration.h"

#include "engine/base/ScopeExit.h"
#include "world/GameContext.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/level/LevelManager.h"

namespace world {

void BossWinCelebration::Start(InGameEntity* hero, engine::Object* chest) {
  engine::Object* host = engine::Object::create("BossWin");
  // Being persistent, the host must be destroyed by End when the routine finishes.
  host->persistent = true;
  auto* celebration = host->addComponent<BossWinCelebration>();
  celebration->context_ = GameContextHandle(GameContext::instance());
  celebration->hero_ = hero;
  celebration->chest_ = chest;
  celebration->startRoutine(celebration->Celebrate());
}

engine::Routine BossWinCelebration::Celebrate() {
  if (InGameEntity* hero = hero_.get()) {
    hero->SetIsAnimated(true);
    holding_ = true;
  }
  // Also when the routine is stopped before its end.
  engine::ScopeExit release([this] { Release(); });
  if (GameContext* context = context_.get()) context->StopMusic();
  co_await engine::WaitSeconds{kChestDelay};
  GameContext* context = context_.get();
  if (!context) {  // the run is over: its scene was left
    End();
    co_return;
  }
  ShowChest();
  context->PlayGameSound("BossWin");
  co_await engine::WaitSeconds{kMusicDelay};
  // The hero is freed before the music is chosen, whether or not any is played.
  Release();
  context = context_.get();
  // The award stage has music of its own.
  const LevelManager* manager = LevelManager::instance();
  if (context && !(manager && manager->OnAwardStage()))
    context->PlayEnvironmentMusic(manager ? manager->CurrentEnvironment() : std::string());
  End();
}

void BossWinCelebration::ShowChest() {
  // Unless the chest is gone from its square meanwhile.
  engine::Object* chest = chest_.get();
  auto* entity = chest ? chest->getComponent<InGameEntity>() : nullptr;
  // The chest must still be the element its square holds; otherwise it stays hidden.
  if (entity && entity->CurrentSquare() && entity->CurrentSquare()->Element() == entity) chest->setActive(true);
}

void BossWinCelebration::End() {
  Release();
  object()->destroy();
}

void BossWinCelebration::Release() {
  // Release is reached several times in one run. Only the first call acts, so a later one cannot
  // clear an animated state set by something else since.
  if (!holding_) return;
  holding_ = false;
  if (InGameEntity* hero = hero_.get()) hero->SetIsAnimated(false);
}

void BossWinCelebration::onDestroy() { Release(); }

}  // namespace world
