#pragma once
#include "effects/core/Effect.h"

namespace effects {

// Ends the run in victory on any listed event: the no-help achievement when both green chests
// stayed shut, the hero's turn over for good, his score saved and submitted, and a second
// later the victory screen.
class FinishGame : public Effect {
 public:
  bool DefaultEffect(world::EventArgs* args) override;

  static void describeFields(engine::Fields<FinishGame>& f) { Effect::describeFields(f); }

 private:
  static void SaveAndSubmitScore();
};

}  // namespace effects
