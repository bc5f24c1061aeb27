#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "loot/modifiers/ValueQueryModifier.h"

namespace loot {

// A higher health maximum; shows it when its ring or amulet is put on.
class HealthMaxIncreaser : public ValueQueryModifier {
 public:
  int runicBonus = 3;

  HealthMaxIncreaser() { value = 3; }

  static void describeFields(engine::Fields<HealthMaxIncreaser>& f) {
    f.add("value", &ValueQueryModifier::value)
        .add("runicBonus", &HealthMaxIncreaser::runicBonus);
  }

 protected:
  std::string QueryId() const override { return "HealthMaxValue"; }
  std::optional<int> RuneStep() const override { return runicBonus; }
  std::string Describe(const std::string& shown) const override;
  bool OnOtherEvent(const std::string& eventId, world::EventArgs* args) override;
};

}  // namespace loot
