#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "loot/modifiers/ValueQueryModifier.h"

namespace loot {

// Room for fewer loots of one kind: once put on, the wearer throws what no longer fits.
class LootsMaxDecreaser : public ValueQueryModifier {
 public:
  std::string type = "Item";

  LootsMaxDecreaser() { value = 1; }

  static void describeFields(engine::Fields<LootsMaxDecreaser>& f) {
    // "type" names the component's class in a template, so the kind is written "carrierType".
    f.add("value", &ValueQueryModifier::value).add("carrierType", &LootsMaxDecreaser::type);
  }

 protected:
  std::string QueryId() const override { return "LootsNumberMax" + type; }
  int Change() const override { return -value; }
  std::string Describe(const std::string& shown) const override;
  bool OnOtherEvent(const std::string& eventId, world::EventArgs* args) override;
};

}  // namespace loot
