/*
 * With sound off in the preferences, start disables the source at once. Otherwise CheckOnce waits
 * `delay` seconds and enables or disables it by comparing the grids of the hero's square and the
 * object's own. The check runs once, so later moves change nothing.
 */
#include "interface/visuals/RemoveSoundWhenHeroIsAway.h"

#include "services/PreferencesHelper.h"
#include "world/GameContext.h"
#include "world/board/InGameEntity.h"

namespace interface {

void RemoveSoundWhenHeroIsAway::awake() {
  audioSource = object()->getComponent<engine::AudioSource>();
  inGameEntity = object()->getComponent<world::InGameEntity>();
}

void RemoveSoundWhenHeroIsAway::start() {
  if (!audioSource) return;
  if (!services::PreferencesHelper::SoundIsEnabled()) return audioSource->setEnabled(false);
  startRoutine(CheckOnce());
}

engine::Routine RemoveSoundWhenHeroIsAway::CheckOnce() {
  co_await engine::WaitSeconds{delay};
  // Tested again because the source may be gone after the wait.
  if (audioSource) audioSource->setEnabled(OnHeroBoard());
  co_await engine::WaitSeconds{1};
}

bool RemoveSoundWhenHeroIsAway::OnHeroBoard() const {
  auto* hero = world::GameContext::instance().Hero();
  const world::Square* heroSquare = hero ? hero->CurrentSquare() : nullptr;
  const world::Square* ownSquare = inGameEntity ? inGameEntity->CurrentSquare() : nullptr;
  // A missing hero, entity or square gives false, which silences the source.
  return heroSquare && ownSquare && heroSquare->Grid() == ownSquare->Grid();
}

}  // namespace interface
