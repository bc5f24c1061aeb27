#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "engine/time/Routine.h"

namespace interface {

// A burst of particles that goes away once its particle system's duration has passed.
class AutoDestroyParticles : public engine::Component {
 protected:
  void start() override;

 private:
  engine::Routine DestroyLater();
};

}  // namespace interface
