#pragma once
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Handle.h"
#include "turn/ai/Goal.h"
#include "turn/ai/KillGoalView.h"

namespace turn {

// Hunt the characters of the board it attacks (humans, creatures, as set per template) and
// those other rules name (revenge, arrests). It stays on the object when nobody is left and
// hunts again once a new target appears.
class KillSomethingGoal : public Goal, public KillGoalView {
 public:
  bool attackHumans = false;
  bool attackCreatures = false;

  bool AttackHumans() const override { return attackHumans; }
  bool AttackCreatures() const override { return attackCreatures; }
  void SetAttackHumans(bool on) { attackHumans = on; }
  void SetAttackCreatures(bool on) { attackCreatures = on; }

  // Appends every matching character of the board not targeted yet and returns the list,
  // which keeps the targets added by other rules. The character itself is never one.
  std::vector<world::InGameEntity*> Targets();
  bool Targets(const world::InGameEntity* character) override;
  // True when the character was not a target yet.
  bool AddTarget(world::InGameEntity* character);
  void ClearTargets() { targets_.clear(); }
  world::InGameEntity* TargetVisible() const { return targetVisible_.get(); }
  // The think bubble over the character: the new target's portrait, crossed.
  static void ShowNewTarget(world::InGameEntity* character, world::InGameEntity* target);

  bool IsDestructible() override { return false; }
  bool Finished() override;
  bool TakeAction() override;

  static void describeFields(engine::Fields<KillSomethingGoal>& f) {
    f.add("attackHumans", &KillSomethingGoal::attackHumans).add("attackCreatures", &KillSomethingGoal::attackCreatures);
  }

 private:
  bool Matches(world::InGameEntity* character) const;
  bool IsFriend(const world::InGameEntity* character) const;
  void DropGone();
  bool Attack();
  bool SeeAndApproach();
  bool Defend();
  bool Bored();
  void MaybePickBoredTarget();

  std::vector<engine::Handle<world::InGameEntity>> targets_;
  engine::Handle<world::InGameEntity> targetVisible_;
};

}  // namespace turn
