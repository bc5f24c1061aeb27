#pragma once
#include <string>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/ObjectRef.h"
#include "engine/sound/SoundLibrary.h"
#include "world/core/EventListenerGameComponent.h"

namespace world {
class InGameEntity;
}

namespace turn {

// The boss that releases mana at the end of every fifth turn and counts the other events it
// listens to: its eyes light up at the 4th and 7th, and from the 9th on each one explodes.
class RaccusBrex : public world::EventListenerGameComponent {
 public:
  static constexpr int kTurnsBeforeMana = 5;
  static constexpr int kExplosionDamage = 100;

  engine::ObjectRef animator;
  engine::ObjectRef explodeParticles;
  engine::ClipRef explodeSound;
  engine::ObjectRef eyesParticles;
  engine::ClipRef eyesParticlesSound;
  engine::ObjectRef eyes;
  engine::ClipRef bossManaSound;
  std::string manaIcon;
  int loadingValue = 0;
  int turnsBeforeMana = 0;

  bool ApplyEffect(const std::string& eventId, world::EventArgs* args) override;

  static void describeFields(engine::Fields<RaccusBrex>& f) {
    EventListenerGameComponent::describeFields(f);
    f.add("animator", &RaccusBrex::animator)
        .add("explodeParticles", &RaccusBrex::explodeParticles)
        .add("explodeSound", &RaccusBrex::explodeSound)
        .add("eyesParticles", &RaccusBrex::eyesParticles)
        .add("eyesParticlesSound", &RaccusBrex::eyesParticlesSound)
        .add("eyes", &RaccusBrex::eyes)
        .add("bossManaSound", &RaccusBrex::bossManaSound)
        .add("manaIcon", &RaccusBrex::manaIcon);
  }

 private:
  world::InGameEntity* Self() const;
  void CountTurn();
  void Load();
  void LightEyes(int value);
  void Explode();

  // The explosion's own blows raise counted events ("Battle"): they are not counted, or each
  // would explode again without end.
  bool exploding_ = false;
};

}  // namespace turn
