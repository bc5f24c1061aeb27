#pragma once
#include "engine/time/Routine.h"
#include "world/core/EventListenerGameComponent.h"

namespace turn {
class WeightedActionList;
}
namespace world {
class InGameEntity;
}

namespace effects {

// Repeats `effectId` on its owner once per coin he carries, each answered time for a coin and
// `timePerEffect` seconds, his turn locked meanwhile; then `endEffectId`. Before each further
// time it asks "ContinueTriggerEffect", so without a component that answers it the repetition
// ends after its first success. Computer characters with coins propose it in fights and while
// bored.
class TriggerOneEventPerCoin : public world::EventListenerGameComponent {
 public:
  std::string effectId;
  std::string endEffectId;
  float timePerEffect = 0.3f;

  bool ApplyEffect(const std::string& eventId, world::EventArgs* args) override;
  std::string EffectDescription() override;
  std::string RunicUpgradeDescription() override { return EffectDescription(); }

  static void describeFields(engine::Fields<TriggerOneEventPerCoin>& f) {
    EventListenerGameComponent::describeFields(f);
    f.add("effectId", &TriggerOneEventPerCoin::effectId)
        .add("endEffectId", &TriggerOneEventPerCoin::endEffectId)
        .add("timePerEffect", &TriggerOneEventPerCoin::timePerEffect);
  }

 private:
  bool Propose(turn::WeightedActionList* list, world::InGameEntity* actor);
  bool Fire();
  // Run by the owner, so it goes on when this loot's object is hidden or gone.
  static engine::Routine Repeat(engine::Handle<world::InGameEntity> owner, std::string effectId,
                                std::string endEffectId, float timePerEffect);
};

}  // namespace effects
