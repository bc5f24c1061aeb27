#pragma once

namespace interface {

// Lets the loot rules open the notice (a full inventory, a locked element saying what it
// needs).
void installInventoryHooks();

}  // namespace interface
