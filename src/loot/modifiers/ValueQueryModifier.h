#pragma once
#include <optional>
#include <string>

#include "world/core/GameComponent.h"

namespace loot {

// A bonus or malus answering one value query of its wearer ("HealthMaxValue"...), that may
// grow with runes, and describes itself with its value.
class ValueQueryModifier : public world::GameComponent {
 public:
  int value = 0;

  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;
  std::string EffectDescription() override { return Describe(std::to_string(Shown(value))); }
  // The same text with the value after one more rune, green; empty without a rune step.
  std::string RunicUpgradeDescription() override;

 protected:
  virtual std::string QueryId() const = 0;
  // What the query's answer changes by.
  virtual int Change() const { return value; }
  // What one rune changes `value` by; none when runes do not raise it.
  virtual std::optional<int> RuneStep() const { return std::nullopt; }
  virtual bool RuneUpdatesUI() const { return true; }
  // The number the description shows for a value.
  virtual int Shown(int v) const { return v; }
  virtual std::string Describe(const std::string& shownValue) const = 0;
  // Events beyond the query and the rune; false when not handled.
  virtual bool OnOtherEvent(const std::string&, world::EventArgs*) { return false; }
};

}  // namespace loot
