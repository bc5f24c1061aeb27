#pragma once
#include "engine/objects/Object.h"

namespace interface {

// The home screens' pop-in: the panel grows from nothing back to its size with a bounce.
void PopInHomePanel(engine::Object* panel, engine::Vec3 size);

}  // namespace interface
