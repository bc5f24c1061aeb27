#pragma once
#include "engine/ComponentRegistry.h"
#include "engine/Vector.h"
#include "world/core/GameComponent.h"

namespace effects {

// Marks a board object that fire can catch. Its resistance is worn down while it burns; the
// flames sit at the fire position, relative to the object.
class InflammableElement : public world::GameComponent {
 public:
  int fireResistance = 30;
  engine::Vec2 firePosition;

  int FireResistance() const { return fireResistance; }
  void SetFireResistance(int value) { fireResistance = value; }
  engine::Vec2 FirePosition() const { return firePosition; }

  // Only a marker so far: touches and fire blows ask for the igniting tools, not built yet.
  bool OnEvent(const std::string&, world::EventArgs*) override { return false; }

  static void describeFields(engine::Fields<InflammableElement>& f) {
    f.add("fireResistance", &InflammableElement::fireResistance)
        .add("firePosition", &InflammableElement::firePosition);
  }
};

}  // namespace effects
