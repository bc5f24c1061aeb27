#pragma once
#include <string>

#include "world/core/EventArgs.h"

namespace engine {
class Object;
}
namespace turn {
class WeightedActionList;
}
namespace world {
class InGameEntity;
}

namespace effects {

// The proposals of an aimed effect whose object also carries the square selector: the
// selection is handed back to the selector's event with the object's own instance id.
class AimedProposal {
 public:
  static constexpr int kAttackPriority = 100;
  static constexpr int kBoredPriority = 20;

  // The first square around the target's footprint, in neighbour order, that the selector
  // accepts for the attacker. Never answers the event.
  static bool NextToTarget(turn::WeightedActionList* list, world::InGameEntity* attacker,
                           world::InGameEntity* target, engine::Object& tool);
  // A computer character only: any square of his board the selector accepts, drawn now.
  static bool Bored(turn::WeightedActionList* list, world::InGameEntity* actor, engine::Object& tool);
  // Either of the two for "AttackAction" (list, attacker, target) or "BoringAction" (list,
  // actor); a bored actor proposes only when the gate, if any, lets him.
  using BoredGate = bool (*)(world::InGameEntity* actor);
  static bool Offer(const std::string& eventId, world::EventArgs* args, engine::Object& tool, BoredGate gate = nullptr);
};

}  // namespace effects
