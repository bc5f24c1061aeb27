#include "app/RunWitness.h"

namespace app {

bool RunWitness::OnEvent(const std::string& eventId, world::EventArgs*) {
  if (!deeds_) return false;
  // The characters' manager credits the hero with each kill by one of these two.
  if (eventId == "IncreaseEnemyKilledScore" || eventId == "InnocentKilled") ++deeds_->kills;
  return false;
}

}  // namespace app
