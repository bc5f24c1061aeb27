#pragma once

namespace effects {

// Adds the presentation relays (sound, particles, animation, visibility, camera) to the
// component registry.
void registerRelaysComponents();

}  // namespace effects
