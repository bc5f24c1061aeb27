#pragma once
#include <string>
#include <vector>

#include "effects/core/Effect.h"

namespace turn {
class WeightedActionList;
}
namespace world {
class InGameEntity;
}

namespace effects {

// One of several effects of the same object, drawn at every use. `effects` names the chosen
// components by class (the first component of each class on the object).
class RandomEffect : public Effect {
 public:
  std::vector<std::string> effects;
  std::string randomEventId = "RandomEffect";

  bool DefaultEffect(world::EventArgs* args) override;
  bool BoringAction(turn::WeightedActionList* list, world::InGameEntity* actor);
  std::string EffectDescription() override;

  static void describeFields(engine::Fields<RandomEffect>& f) {
    Effect::describeFields(f);
    f.add("effects", &RandomEffect::effects).add("randomEventId", &RandomEffect::randomEventId);
  }

 protected:
  const EffectHandlers& Handlers() const override;

 private:
  // Runs one drawn choice; a failed choice still uses up the item or the spell.
  bool Choose();
  world::GameComponent* Choice(const std::string& className) const;
  void ShowNoEffect() const;
};

}  // namespace effects
