/*
 * Base for attack bonuses under a condition: subclasses supply the condition and the text, while
 * event handling and rune growth stay here.
 */
#pragma once
#include <string>

#include "engine/objects/ComponentRegistry.h"
#include "world/core/GameComponent.h"

namespace world {
class DamageObject;
}

namespace loot {

// A bonus to the wearer's blows that meet its rule, raised by runes.
class RunicAttackBonus : public world::GameComponent {
 public:
  int bonus = 1;
  int runeBonus = 1;

  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;
  std::string EffectDescription() override { return Describe(std::to_string(bonus)); }
  std::string RunicUpgradeDescription() override;

  // Templated on the subclass, so that each one can add these inherited fields to its own field
  // list.
  template <class T>
  static void describeBonus(engine::Fields<T>& f) {
    f.add("bonus", &RunicAttackBonus::bonus).add("runeBonus", &RunicAttackBonus::runeBonus);
  }

 protected:
  virtual bool Applies(const world::DamageObject& damage) const = 0;
  virtual std::string Describe(const std::string& shownBonus) const = 0;
};

}  // namespace loot
