#pragma once
#include "effects/states/State.h"

namespace effects {

class InflammableElement;

// Fire on a board object: each end of a computer turn it may spread to the flammable
// neighbours, burns the characters next to it one time in four and wears its own object
// down until "Destroy". Whoever touches, cuts or breaks it gets burnt.
class BurnState : public State {
 public:
  void OnStateAdded() override;
  // "AfterInteraction", "IsCut" and "IsBroken" burn their actor; the answer is always false.
  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;
  engine::Object* ParticlesGamesObject() const { return Animation(); }

  // Catches when a draw of 0..99 is above the object's resistance and it is not burning yet.
  static bool TryToIgnite(world::InGameEntity& target);

 protected:
  void OnEndIATurn() override;

 private:
  void SpreadTo(world::Square& square);
  void Burn(world::InGameEntity& victim);
  void WearDown();
};

}  // namespace effects
