#pragma once
#include <string>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/ObjectRef.h"
#include "world/core/GameComponent.h"
#include "world/registry/BubbleRoles.h"

namespace turn {

// Where a character's speech bubbles open: its mouth, a child of the character.
class Speaker : public world::GameComponent, public world::SpeakerRole {
 public:
  engine::ObjectRef mouthPosition;

  // The mouth's world position; the character's own without a mouth.
  engine::Vec3 MouthPosition() const override;
  bool OnEvent(const std::string&, world::EventArgs*) override { return false; }

  template <class T>
  static void describeFields(engine::Fields<T>& f) {
    f.add("mouthPosition", &Speaker::mouthPosition);
  }
};

}  // namespace turn
