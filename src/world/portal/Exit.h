#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Handle.h"
#include "engine/time/Routine.h"
#include "engine/sound/SoundLibrary.h"
#include "world/core/GameComponent.h"

namespace world {

class InGameEntity;
class Square;

// The way out of a parallel world, next to its entry point: it puts the actor back under the
// portal that leads in.
class Exit : public GameComponent {
 public:
  engine::ClipRef exitSound;
  double delay = 0.08;

  bool OnEvent(const std::string& eventId, EventArgs* args) override;
  // False when the way out is closed, or a screen now asks whether to force it.
  bool Interaction(InGameEntity* actor);
  bool ProcessExit(Square* portalSquare, InGameEntity* actor);

  static void describeFields(engine::Fields<Exit>& f) {
    f.add("exitSound", &Exit::exitSound).add("delay", &Exit::delay);
  }

 private:
  Square* AdjacentEntryPoint() const;
};

}  // namespace world
