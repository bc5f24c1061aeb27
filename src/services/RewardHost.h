#pragma once
#include "engine/objects/Component.h"
#include "engine/time/Routine.h"

namespace services {

// Runs the rewards of watched videos on an object of its own that lives across scenes and
// whose routines nothing else stops: a reward once earned is always granted.
class RewardHost : public engine::Component {
 public:
  static void Run(engine::Routine reward);

 protected:
  void onDestroy() override;

 private:
  static inline RewardHost* instance_ = nullptr;
};

}  // namespace services
