/*
 * Idles by proposing "BoringAction" with the character itself as argument, and counts as finished
 * once a second live goal appears.
 */
#include "turn/ai/BoredGoal.h"

#include "turn/ai/Brain.h"
#include "turn/ai/ProposalRequest.h"
#include "world/board/InGameEntity.h"

namespace turn {

bool BoredGoal::Finished() { return Brain::LiveGoals(*object()).size() > 1; }

bool BoredGoal::TakeAction() {
  auto* self = Entity();
  return self && ProposalRequest(*self, "BoringAction", self);
}

}  // namespace turn
