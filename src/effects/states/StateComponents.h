#pragma once

namespace effects {

// Registers the status states, the effects that add them and the element markers fire needs.
void registerStateComponents();

}  // namespace effects
