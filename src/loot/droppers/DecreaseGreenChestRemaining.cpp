/*
 * Lowers the shared count of green chests on "Destroy", the one event answered with true.
 */
#include "loot/droppers/DecreaseGreenChestRemaining.h"

#include "world/GameData.h"

namespace loot {

bool DecreaseGreenChestRemaining::OnEvent(const std::string& eventId, world::EventArgs*) {
  if (eventId != "Destroy") return false;
  --world::GameData::greenChestRemaining;
  return true;
}

}  // namespace loot
