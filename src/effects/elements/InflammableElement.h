#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "engine/base/Vector.h"
#include "world/core/GameComponent.h"

namespace effects {

// Marks a board object that fire can catch. Its resistance is worn down while it burns; the
// flames sit at the fire position, relative to the object. A touch asks the actor to set it
// alight, and a fire blow asks the blow's source: their igniting tools decide.
class InflammableElement : public world::GameComponent {
 public:
  int fireResistance = 30;
  engine::Vec2 firePosition;

  int FireResistance() const { return fireResistance; }
  void SetFireResistance(int value) { fireResistance = value; }
  engine::Vec2 FirePosition() const { return firePosition; }

  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;

  static void describeFields(engine::Fields<InflammableElement>& f) {
    f.add("fireResistance", &InflammableElement::fireResistance)
        .add("firePosition", &InflammableElement::firePosition);
  }

 private:
  bool FireBlow(world::EventArgs* args);
};

}  // namespace effects
