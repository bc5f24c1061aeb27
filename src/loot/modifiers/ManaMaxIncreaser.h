/*
 * Gives ValueQueryModifier the query id, rune step, text and equip reaction for the mana maximum.
 */
#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "loot/modifiers/ValueQueryModifier.h"

namespace loot {

// A higher mana maximum; shows it when its ring is put on.
class ManaMaxIncreaser : public ValueQueryModifier {
 public:
  int runeBonus = 3;

  // The base value starts at 1 while runeBonus starts at 3; both are registered as fields.
  ManaMaxIncreaser() { value = 1; }

  static void describeFields(engine::Fields<ManaMaxIncreaser>& f) {
    f.add("value", &ValueQueryModifier::value)
        .add("runeBonus", &ManaMaxIncreaser::runeBonus);
  }

 protected:
  std::string QueryId() const override { return "ManaMaxValue"; }
  // Read at each call, so a later change of runeBonus takes effect.
  std::optional<int> RuneStep() const override { return runeBonus; }
  std::string Describe(const std::string& shown) const override;
  bool OnOtherEvent(const std::string& eventId, world::EventArgs* args) override;
};

}  // namespace loot
