#pragma once

namespace effects {

// Registers the status states and the element markers fire needs, and everything below them.
void registerStateComponents();

}  // namespace effects
