#pragma once
#include "effects/core/Effect.h"

namespace loot {
class Loot;
}

namespace effects {

// Raises the maximum mana, when its ring is put on or on the events it lists.
class IncreaseManaMaxValue : public Effect {
 public:
  int value = 2;

  bool EquipRing(loot::Loot* ring);
  bool DefaultEffect(world::EventArgs* args) override;
  std::string EffectDescription() override;

  static void describeFields(engine::Fields<IncreaseManaMaxValue>& f) {
    Effect::describeFields(f);
    f.add("value", &IncreaseManaMaxValue::value);
  }

 protected:
  const EffectHandlers& Handlers() const override;

 private:
  bool Increase();
};

}  // namespace effects
