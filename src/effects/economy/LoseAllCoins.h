#pragma once
#include "world/core/EventListenerGameComponent.h"

namespace effects {

// Its owner loses every coin it has on each listed event.
class LoseAllCoins : public world::EventListenerGameComponent {
 public:
  bool ApplyEffect(const std::string& eventId, world::EventArgs* args) override;
  std::string EffectDescription() override;
  std::string RunicUpgradeDescription() override { return EffectDescription(); }

  static void describeFields(engine::Fields<LoseAllCoins>& f) { EventListenerGameComponent::describeFields(f); }
};

}  // namespace effects
