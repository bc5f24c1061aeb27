/*
 * Adding frame time keeps the speed independent of the frame rate.
 */
#include "interface/visuals/RotateY.h"

#include "engine/objects/Runtime.h"

namespace interface {

void RotateY::update() { object()->localRotationY += engine::Time::deltaTime(); }

}  // namespace interface
