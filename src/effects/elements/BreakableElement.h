#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "world/board/BoardRoles.h"
#include "world/core/GameComponent.h"

namespace world {
class InGameEntity;
}

namespace effects {

// An element a touch breaks (a rock to the hero, a bush). With the interaction check on, the
// element's own rule decides who may break it; one who may not looks at his square again.
class BreakableElement : public world::GameComponent, public world::BreakableRole {
 public:
  bool checkInteraction = false;
  bool isValidPath = true;

  // Whether a path may run through the element (it can be broken on the way).
  bool IsValidPath() const override { return isValidPath; }

  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;

  static void describeFields(engine::Fields<BreakableElement>& f) {
    f.add("checkInteraction", &BreakableElement::checkInteraction).add("isValidPath", &BreakableElement::isValidPath);
  }

 private:
  bool Break(world::InGameEntity* actor);
  bool MayBreak(world::InGameEntity* actor);
};

}  // namespace effects
