/*
 * An animation event equal to kShakeEvent shakes the main camera; other names are ignored, as is a
 * camera without the shake component.
 */
#include "interface/visuals/Dragon.h"

#include "effects/relays/CameraShakeOneShot.h"

namespace interface {

void Dragon::CameraShakeEvent() {
  if (auto* shake = effects::CameraShakeOneShot::OnMainCamera()) shake->Shake();
}

void Dragon::onAnimationEvent(const std::string& event) {
  if (event == kShakeEvent) CameraShakeEvent();
}

}  // namespace interface
