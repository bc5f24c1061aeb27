/*
 * Resolves the mouth at each call, falling back on the component's own object.
 */
#include "turn/characters/Speaker.h"

namespace turn {

engine::Vec3 Speaker::MouthPosition() const {
  const engine::Object* mouth = mouthPosition.get();
  return (mouth ? mouth : object())->worldPosition();
}

}  // namespace turn
