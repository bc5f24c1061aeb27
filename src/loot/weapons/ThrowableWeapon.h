#pragma once
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Handle.h"
#include "engine/objects/Signal.h"
#include "engine/sound/SoundLibrary.h"
#include "loot/HeroButtonFollower.h"
#include "world/core/GameComponent.h"

namespace world {
class InGameEntity;
struct LootRole;
class Square;
}  // namespace world
namespace turn {
class WeightedActionList;
}

namespace loot {

class Weapon;

// A weapon that can be thrown at a character its thrower sees two or more squares away: it
// flies there, hits with the weapon's own accuracy roll and then lies on the target's square,
// the thrower falling back to his default weapon. The hero's throw starts from a button of
// the second tray; computer characters are offered throws through their proposal events.
class ThrowableWeapon : public world::GameComponent {
 public:
  engine::ClipRef throwSound;

  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;
  std::string EffectDescription() override;

  // The square is not next to the thrower, holds another character and the thrower sees it.
  bool CanThrow(world::InGameEntity* thrower, world::Square* square) const;
  // Throws at the square's character, from the weapon's owner; false when no flight starts.
  bool ThrowWeapon(world::Square* square);
  // The square the last computer proposal aimed at.
  world::Square* TargetAction() const { return targetAction_.get(); }

  Weapon* OwnWeapon() const;
  // The tag of this weapon's throw button, and the event that button fires.
  std::string ButtonTag() const;
  std::string ThrowEventId() const;

  static void describeFields(engine::Fields<ThrowableWeapon>& f) { f.add("throwSound", &ThrowableWeapon::throwSound); }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  world::InGameEntity* Owner() const;
  void AttackAction(turn::WeightedActionList& proposals, world::InGameEntity* attacker, world::InGameEntity* target);
  void BoringAction(turn::WeightedActionList& proposals, world::InGameEntity* actor);
  // The throw is worth a try at this target: expected to kill it, else on a coin toss.
  bool WorthThrowingAt(world::InGameEntity* target) const;
  std::vector<world::InGameEntity*> BoringCandidates(world::InGameEntity* actor) const;
  // Sees the target, remembers where and proposes the throw there when it can be made.
  void ProposeThrowAt(turn::WeightedActionList& proposals, world::InGameEntity* actor, world::InGameEntity* target);
  bool ThrowBack(world::EventArgs& args);
  void StartFlight(world::InGameEntity* actor, world::InGameEntity* target, world::Square* square);
  void RefreshButton();
  void RemoveButton();

  engine::Handle<world::Square> targetAction_;
  HeroButtonFollower follower_;
  friend class WeaponFlight;
  // Flights started so far: a reflection that started none leaves the throw to land.
  int flightsStarted_ = 0;
};

}  // namespace loot
