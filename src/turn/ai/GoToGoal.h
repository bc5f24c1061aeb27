#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Handle.h"
#include "turn/ai/Goal.h"

namespace world {
class Square;
}

namespace turn {

// Walk to one square (fleeing, pilgrims); an aggressive walker that cannot step attacks
// whoever it can instead.
class GoToGoal : public Goal {
 public:
  bool aggressivenessEnabled = false;

  void SetTarget(world::Square* square);
  world::Square* Target() const;
  void EnableAgressiveness(bool on) { aggressivenessEnabled = on; }

  bool Finished() override;
  bool TakeAction() override;

  static void describeFields(engine::Fields<GoToGoal>& f) {
    f.add("aggressivenessEnabled", &GoToGoal::aggressivenessEnabled);
  }

 private:
  bool AttackAnyone();

  engine::Handle<world::Square> target_;
};

}  // namespace turn
