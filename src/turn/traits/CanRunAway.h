#pragma once
#include <string>

#include "engine/objects/ComponentRegistry.h"
#include "engine/sound/SoundLibrary.h"
#include "engine/time/Routine.h"
#include "world/core/GameComponent.h"

namespace turn {

// A computer character that ends its turn on the top row of the stage leaves the game over
// the edge: it fades away and is gone, neither killed nor counted. The hero never does: he
// climbs to the next stage from there.
class CanRunAway : public world::GameComponent {
 public:
  // The fade takes this many frames, each 0.015 less opaque than the one before.
  static constexpr int kFadeFrames = 67;
  static constexpr float kFadeStep = 0.015f;

  std::string bubbleIcon;
  engine::ClipRef runAwaySound;

  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;
  bool IsLeaving() const { return leaving_; }

  static void describeFields(engine::Fields<CanRunAway>& f) {
    f.add("bubbleIcon", &CanRunAway::bubbleIcon).add("runAwaySound", &CanRunAway::runAwaySound);
  }

 private:
  bool StandsOnTopOfTheStage() const;
  void RunAway();
  void SetOpacity(float alpha);
  engine::Routine FadeAway();

  bool leaving_ = false;
};

}  // namespace turn
