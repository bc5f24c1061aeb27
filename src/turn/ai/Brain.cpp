/*
 * Picks a computer character's action by polling its goals until one acts. Play rebuilds the list
 * from the object each time, so goals gained or lost since the last play are taken into account.
 */
#include "turn/ai/Brain.h"

#include <algorithm>

#include "engine/time/Random.h"
#include "turn/ai/BoredGoal.h"
#include "turn/ai/Goal.h"
#include "turn/ai/Shuffle.h"

namespace turn {

std::vector<Goal*> Brain::LiveGoals(const engine::Object& object) {
  std::vector<Goal*> goals = object.getComponents<Goal>();
  std::erase_if(goals, [](Goal* goal) { return goal->destroyRequested(); });
  return goals;
}

bool Brain::OnEvent(const std::string& eventId, world::EventArgs*) {
  return eventId == "Play" && Play();
}

bool Brain::Play() {
  goals_ = LiveGoals(*object());
  // A finished goal is left out of this play either way, but only a destructible one is also
  // removed from the object.
  std::erase_if(goals_, [](Goal* goal) {
    if (!goal->Finished()) return false;
    if (goal->IsDestructible()) goal->destroy();
    return true;
  });
  if (goals_.empty()) {
    goals_.push_back(object()->addComponent<BoredGoal>());
  } else {
    for (auto* bored : object()->getComponents<BoredGoal>()) bored->destroy();
  }
  if (engine::Random::shared().range(0, 5) == 0) ShuffleThreePasses(goals_);
  // A goal can remove others while acting; ask only those still on the object.
  std::vector<engine::Handle<Goal>> asked(goals_.begin(), goals_.end());
  // Emptied before any goal acts, so the member keeps no raw pointer to a goal that acting may
  // remove.
  goals_.clear();
  for (auto& goal : asked)
    if (goal && goal->TakeAction()) return true;
  return false;
}

}  // namespace turn
