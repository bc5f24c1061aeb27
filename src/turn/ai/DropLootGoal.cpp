/*
 * Requests "DropLootAction" for its character and reports whether the request succeeded, or false
 * without an entity.
 */
#include "turn/ai/DropLootGoal.h"

#include "turn/ai/ProposalRequest.h"
#include "world/board/InGameEntity.h"

namespace turn {

bool DropLootGoal::TakeAction() {
  auto* self = Entity();
  return self && ProposalRequest(*self, "DropLootAction");
}

}  // namespace turn
