#pragma once
#include <string>

#include "engine/objects/ComponentRegistry.h"
#include "world/core/GameComponent.h"

namespace turn {

// A character that arrives among trees tends to come with an axe: from the third stage on,
// the more of its four sides hold a tree rather than nothing, the likelier.
class WoodCutterWhenLostInCuttables : public world::GameComponent {
 public:
  static constexpr const char* kAxeId = "forest_LumberjacksAxe";

  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;

  static void describeFields(engine::Fields<WoodCutterWhenLostInCuttables>&) {}

 private:
  void MaybeTakeAnAxe();
  void TakeAnAxe();
};

}  // namespace turn
