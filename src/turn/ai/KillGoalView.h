#pragma once

namespace world {
class InGameEntity;
}

namespace turn {

// What other rules read of a character's goal to kill: whom it targets and which kinds of
// character it attacks. The kill goal implements it.
class KillGoalView {
 public:
  virtual ~KillGoalView() = default;
  virtual bool AttackHumans() const = 0;
  virtual bool AttackCreatures() const = 0;
  virtual bool Targets(const world::InGameEntity* character) = 0;
};

}  // namespace turn
