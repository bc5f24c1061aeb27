#pragma once
#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Signal.h"

namespace turn {

// Fires its event on its object's entity after a random number of hero turns, between
// numTurnsMin and numTurnsMax, then counts again.
class TurnCounter : public engine::Component {
 public:
  int numTurnsMin = 1;
  int numTurnsMax = 4;
  std::string eventId;
  int numTurns = 0;

  void OnHeroTurnStart();

  template <class T>
  static void describeFields(engine::Fields<T>& f) {
    f.add("numTurnsMin", &TurnCounter::numTurnsMin).add("numTurnsMax", &TurnCounter::numTurnsMax).add("eventId", &TurnCounter::eventId);
  }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  engine::ConnectionId connection_ = 0;
};

}  // namespace turn
