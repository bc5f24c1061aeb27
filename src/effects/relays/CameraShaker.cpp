/*
 * Passes its listed events to the main camera's shaker, and does nothing when there is none.
 */
#include "effects/relays/CameraShaker.h"

#include "effects/relays/CameraShakeOneShot.h"

namespace effects {

bool CameraShaker::DefaultEffect(world::EventArgs*) {
  if (CameraShakeOneShot* shaker = CameraShakeOneShot::OnMainCamera()) shaker->Shake();
  return false;
}

}  // namespace effects
