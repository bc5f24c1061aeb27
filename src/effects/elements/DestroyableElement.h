#pragma once
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "world/board/BoardRoles.h"
#include "world/core/GameComponent.h"

namespace world {
class InGameEntity;
class Square;
}  // namespace world

namespace effects {

// The one way an element leaves its board: "Destroy" tells the computer characters, lets
// the element's droppers drop, takes it off and, unless the destroyer put something there
// itself, leaves `replaceBy` on its squares (a stump where a tree stood). It happens once: a
// second "Destroy" in the same step (two fires, a fire and the storm) finds it already going.
class DestroyableElement : public world::GameComponent, public world::DestroyableRole {
 public:
  std::string replaceBy;

  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;

  static void describeFields(engine::Fields<DestroyableElement>& f) {
    f.add("replaceBy", &DestroyableElement::replaceBy);
  }

 private:
  bool DestroyBy(world::InGameEntity* element, world::InGameEntity* destroyer);
  static void DropLoot(world::InGameEntity* element);
  void Replace(const std::vector<world::Square*>& squares) const;

  bool beingDestroyed_ = false;
};

}  // namespace effects
