#pragma once
#include <string>

#include "engine/objects/Component.h"

namespace world {

// The object's own sprite renderer gets the sprite (logged when it has none).
void SetDressingSprite(engine::Component& dressing, const std::string& sprite);
// The object's entity id (else its name), for messages.
std::string DressedName(const engine::Component& dressing);

}  // namespace world
