#pragma once
#include "effects/states/State.h"
#include "engine/objects/ComponentRegistry.h"

namespace effects {

// Poison: one poison damage at each end of a computer turn. From the fourth on, a draw of
// 0..14 below the damages dealt so far wears it off instead, so it deals 3 to 15 in all.
class PoisonState : public State {
 public:
  // The poison damages dealt so far.
  int numTurns = 0;

  void OnStateAdded() override;
  // Poisons the target unless it is poisoned already; the new state, else none.
  static PoisonState* PoisonOnce(world::InGameEntity* target);

  static void describeFields(engine::Fields<PoisonState>& f) { f.add("numTurns", &PoisonState::numTurns); }

 protected:
  void OnEndIATurn() override;

 private:
  void ThinkBubble(const std::optional<std::string>& topIcon);
};

}  // namespace effects
