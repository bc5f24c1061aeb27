/*
 * Fires the event before drawing, because the components that answer it fill the very list the
 * draw reads; an empty list or a proposal without an action gives false.
 */
#include "turn/ai/ProposalRequest.h"

#include "world/core/Entity.h"

namespace turn {

bool CarryOutProposal(world::Entity& character, const std::string& eventId, world::EventArgs& request,
                      WeightedActionList& proposals) {
  character.FireEvent(eventId, request);
  WeightedAction* chosen = proposals.PickOne();
  return chosen && chosen->execute && chosen->execute();
}

}  // namespace turn
