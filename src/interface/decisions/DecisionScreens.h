#pragma once

namespace interface {

// The loot choice: its component and screen are registered, and the game's question about a
// full one-slot carrier opens it.
void registerDecisionScreens();
void installDecisionHooks();

}  // namespace interface
