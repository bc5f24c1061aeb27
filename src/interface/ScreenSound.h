#pragma once
#include "engine/sound/SoundLibrary.h"

namespace interface {

// A screen's button sound, played once by the scene's sound manager when there is one.
void PlayScreenSound(const engine::ClipRef& sound);

}  // namespace interface
