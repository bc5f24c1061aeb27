#pragma once
#include <vector>

#include "effects/relays/SimpleConditionList.h"
#include "effects/relays/SoundEmitter.h"

namespace effects {

// A sound emitter that stays silent unless every condition holds for its own entity.
class SoundEmitterWithConditions : public SoundEmitter {
 public:
  std::vector<SimpleConditionRef> simpleConditions;

  bool ApplyEffect(const std::string& eventId, world::EventArgs* args) override;

  static void describeFields(engine::Fields<SoundEmitterWithConditions>& f) {
    SoundEmitter::describeFields(f);
    f.add("simpleConditions", &SoundEmitterWithConditions::simpleConditions);
  }
};

}  // namespace effects
