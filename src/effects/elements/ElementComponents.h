#pragma once

namespace effects {

// The element markers and the tools that act on them.
void registerElementComponents();

}  // namespace effects
