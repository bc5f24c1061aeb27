/*
 * Unlocks through GameContext whatever the event's id, and returns false.
 */
#include "world/portal/LevelUnlocker.h"

#include "world/GameContext.h"

namespace world {

bool LevelUnlocker::ApplyEffect(const std::string&, EventArgs*) {
  GameContext::instance().UnlockLevel();
  return false;
}

}  // namespace world
