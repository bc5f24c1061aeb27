#pragma once

namespace interface {

// Lets the loot rules open the notice and the item and spell screens (a full inventory shows
// its screen under the notice; a locked element says what it needs).
void installInventoryHooks();

}  // namespace interface
