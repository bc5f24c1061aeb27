#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "engine/sound/AudioSource.h"
#include "engine/time/Routine.h"

namespace world {
class InGameEntity;
}

namespace interface {

// The sound of a board object is heard only on the hero's board: a second after it starts,
// the object falls silent when it stands on another board (a parallel world the hero is not
// in), and stays so.
class RemoveSoundWhenHeroIsAway : public engine::Component {
 public:
  engine::Handle<engine::AudioSource> audioSource;
  engine::Handle<world::InGameEntity> inGameEntity;
  float delay = 1;

 protected:
  void awake() override;
  void start() override;

 private:
  engine::Routine CheckOnce();
  bool OnHeroBoard() const;
};

}  // namespace interface
