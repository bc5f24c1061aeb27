#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "engine/time/Routine.h"

namespace interface {

// Particles kept for the next emission: each time they are shown, they hide themselves again
// once their particle system's duration has passed.
class AutoHideParticles : public engine::Component {
 public:
  float delay = 0;

 protected:
  void awake() override;
  void onEnable() override;

 private:
  engine::Routine HideLater();
};

}  // namespace interface
