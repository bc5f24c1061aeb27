#pragma once
#include <memory>
#include <string>

#include "turn/ai/WeightedActionList.h"
#include "world/core/EventArgs.h"

namespace world {
class Entity;
}

namespace turn {

// Fires the request and carries out one proposal drawn by weight; false with no proposal.
bool CarryOutProposal(world::Entity& character, const std::string& eventId, world::EventArgs& request,
                      WeightedActionList& proposals);

// Asks a computer character's own components for proposals: fires the proposal event with a
// fresh list as its first argument (then the given values), draws one proposal by weight and
// carries it out. The answer is the proposal's, false when there was none.
template <class... V>
bool ProposalRequest(world::Entity& character, const std::string& eventId, V&&... values) {
  auto proposals = std::make_shared<WeightedActionList>();
  world::EventArgs request(proposals, std::forward<V>(values)...);
  return CarryOutProposal(character, eventId, request, *proposals);
}

}  // namespace turn
