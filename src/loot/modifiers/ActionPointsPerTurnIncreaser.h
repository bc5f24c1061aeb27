/*
 * Gives ValueQueryModifier the query id, default value and text it needs to raise the action
 * points of a turn.
 */
#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "loot/modifiers/ValueQueryModifier.h"

namespace loot {

// More action points every turn.
class ActionPointsPerTurnIncreaser : public ValueQueryModifier {
 public:

  // The base class declares value, so its default is assigned in the body rather than in an
  // initialiser list.
  ActionPointsPerTurnIncreaser() { value = 1; }

  static void describeFields(engine::Fields<ActionPointsPerTurnIncreaser>& f) {
    f.add("value", &ValueQueryModifier::value);
  }

 protected:
  std::string QueryId() const override { return "ActionPointsPerTurnValue"; }
  std::string Describe(const std::string& shown) const override;
};

}  // namespace loot
