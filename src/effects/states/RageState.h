#pragma once
#include "effects/states/State.h"
#include "engine/objects/ComponentRegistry.h"

namespace effects {

// Rage: the bearer's close physical blows deal `boost` more, until the end of a computer turn
// finds no turn left. Each rage on a character adds its own boost.
class RageState : public State {
 public:
  int numTurns = 3;
  int boost = 2;

  int NumTurns() const { return numTurns; }
  void SetNumTurns(int value) { numTurns = value; }
  int Boost() const { return boost; }
  void SetBoost(int value) { boost = value; }

  void OnStateAdded() override;
  // "ApplyDamageBonus" (the blow), fired on the attacker.
  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;

  static void describeFields(engine::Fields<RageState>& f) {
    f.add("numTurns", &RageState::numTurns).add("boost", &RageState::boost);
  }

 protected:
  void OnEndIATurn() override;
};

}  // namespace effects
