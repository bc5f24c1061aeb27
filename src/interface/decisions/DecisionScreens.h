#pragma once

namespace interface {

// The loot choice and the rune upgrade: their components and screens are registered, and the
// game's questions about loot open them.
void registerDecisionScreens();
void installDecisionHooks();

}  // namespace interface
