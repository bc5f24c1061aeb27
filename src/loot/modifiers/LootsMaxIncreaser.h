#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "loot/modifiers/ValueQueryModifier.h"

namespace loot {

// Room for more loots of one kind ("Item": one more item slot).
class LootsMaxIncreaser : public ValueQueryModifier {
 public:
  std::string type = "Item";

  LootsMaxIncreaser() { value = 1; }

  static void describeFields(engine::Fields<LootsMaxIncreaser>& f) {
    // "type" names the component's class in a template, so the kind is written "carrierType".
    f.add("value", &ValueQueryModifier::value).add("carrierType", &LootsMaxIncreaser::type);
  }

 protected:
  std::string QueryId() const override { return "LootsNumberMax" + type; }
  std::optional<int> RuneStep() const override { return 1; }
  bool RuneUpdatesUI() const override { return false; }
  std::string Describe(const std::string& shown) const override;
};

}  // namespace loot
