#pragma once

namespace interface {

// The loot choice, the rune upgrade and the door question: their components and screens are
// registered, and the game's questions about loot and doors open them.
void registerDecisionScreens();
void installDecisionHooks();

}  // namespace interface
