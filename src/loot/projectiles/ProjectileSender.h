#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Handle.h"
#include "engine/time/Routine.h"
#include "engine/sound/SoundLibrary.h"
#include "world/core/EventListenerGameComponent.h"

namespace turn {
class WeightedActionList;
}
namespace world {
class InGameEntity;
class Square;
}  // namespace world

namespace loot {

class SquareSelector;

// Shoots at the squares its object's selector delivers: one projectile per square flies
// from the actor, rolls this sender's accuracy and, on a hit, lets the components of the same
// object deal the effect through "ProjectileDamage". The actor is animated and turn-locked
// while anything flies. Every event of a flight carries this object's instance id.
class ProjectileSender : public world::EventListenerGameComponent {
 public:
  int accuracy = 100;
  int accuracyRuneBonus = 5;
  std::string effectDescriptionId;
  std::string projectilePrefab;
  std::string finalHitParticlesPrefab;
  engine::ClipRef throwSound;
  engine::ClipRef hitSound;
  bool rotationEnabled = true;

  int Accuracy() const { return accuracy; }
  int AccuracyRuneBonus() const { return accuracy + accuracyRuneBonus; }

  // A reflection is always heard, listed or not: a projectile sent back must fly home.
  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;
  std::string EffectDescription() override;
  std::string RunicUpgradeDescription() override;
  bool ApplyEffect(const std::string& eventId, world::EventArgs* args) override;

  bool SendProjectile(world::Square* square);
  bool ThrowProjectile(world::InGameEntity* actor, engine::Object* projectile, world::Square* square);
  // Fires the last computer proposal's selection event on its actor.
  bool SendProjectileAction();

  static void describeFields(engine::Fields<ProjectileSender>& f) {
    EventListenerGameComponent::describeFields(f);
    f.add("accuracy", &ProjectileSender::accuracy)
        .add("accuracyRuneBonus", &ProjectileSender::accuracyRuneBonus)
        .add("effectDescriptionId", &ProjectileSender::effectDescriptionId)
        .add("projectilePrefab", &ProjectileSender::projectilePrefab)
        .add("finalHitParticlesPrefab", &ProjectileSender::finalHitParticlesPrefab)
        .add("throwSound", &ProjectileSender::throwSound)
        .add("hitSound", &ProjectileSender::hitSound)
        .add("rotationEnabled", &ProjectileSender::rotationEnabled);
  }

 private:
  // The flights of one shot: "ProjectileSent" is fired once, when the last has ended, so
  // an item shot over several squares is used once.
  struct Volley {
    engine::Handle<world::InGameEntity> actor;
    engine::InstanceId id = 0;
    int inFlight = 0;
    float speed = 1;
  };
  struct Flight {
    engine::Handle<ProjectileSender> sender;
    engine::Handle<world::InGameEntity> actor;
    engine::Handle<engine::Object> projectile;
    engine::Handle<world::Square> target;
    std::shared_ptr<Volley> volley;
    bool returning = false;
  };

  world::InGameEntity* Actor() const;
  SquareSelector* Selector() const;
  std::shared_ptr<Volley> NewVolley(world::InGameEntity* actor) const;
  bool SendAll(world::EventArgs& args);
  bool Launch(Flight flight);
  static engine::Routine Fly(Flight flight);
  // Rolls the hit on arrival; true when a protection took the projectile over.
  bool Arrive(Flight& flight);
  bool Protected(Flight& flight, world::InGameEntity* hit);
  void Hit(Flight& flight, world::InGameEntity* hit);
  static void Miss(const Flight& flight, world::InGameEntity* hit);
  static void Finish(Flight& flight);
  bool ThrowBack(world::EventArgs& args);
  void Aim(engine::Object& projectile, const world::InGameEntity& actor, const world::Square& square) const;
  void DrawOrder(engine::Object& projectile, world::InGameEntity& actor, world::Square& square) const;
  void AttackAction(turn::WeightedActionList& proposals, world::InGameEntity* attacker, world::InGameEntity* target);
  void BoringAction(turn::WeightedActionList& proposals, world::InGameEntity* actor);
  void Propose(turn::WeightedActionList& proposals, int priority, world::InGameEntity* actor, world::Square* square);

  engine::Handle<world::InGameEntity> actorAction_;
  engine::Handle<world::Square> targetAction_;
  std::string eventAction_;
  // The volley whose projectile is being offered to a protection, for its return flight.
  std::shared_ptr<Volley> reflecting_;
  // The volley of the shot being sent over several squares.
  std::shared_ptr<Volley> sending_;
  int returnsStarted_ = 0;
};

}  // namespace loot
