#pragma once
#include "turn/ai/Goal.h"

namespace turn {

// A dying character leaves what it carries: its droppers and carriers propose, one acts.
class DropLootGoal : public Goal {
 public:
  bool Finished() override { return false; }
  bool TakeAction() override;
};

}  // namespace turn
