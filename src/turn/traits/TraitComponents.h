#pragma once

namespace turn {

// Registers the character traits' component classes.
void registerTraitComponents();

}  // namespace turn
