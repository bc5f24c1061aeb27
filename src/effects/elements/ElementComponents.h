#pragma once

namespace effects {

// The element markers, the tools that act on them, fire and surfaces.
void registerElementComponents();

}  // namespace effects
