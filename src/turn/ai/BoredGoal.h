#pragma once
#include "turn/ai/Goal.h"

namespace turn {

// What a character with nothing else to pursue does: it idles. It lasts only while it is
// the character's one goal.
class BoredGoal : public Goal {
 public:
  bool Finished() override;
  bool TakeAction() override;
};

}  // namespace turn
