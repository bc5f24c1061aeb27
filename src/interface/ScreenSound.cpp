/*
 * Plays a screen's sound once, staying silent when the clip or sound manager is missing.
 */
#include "interface/ScreenSound.h"

#include "services/SoundManager.h"

namespace interface {

void PlayScreenSound(const engine::ClipRef& sound) {
  if (!sound) return;
  if (auto* manager = services::SoundManager::instance) manager->PlaySingle(sound.clip);
}

}  // namespace interface
