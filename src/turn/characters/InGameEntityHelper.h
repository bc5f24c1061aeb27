#pragma once
#include <vector>

namespace world {
class InGameEntity;
class Square;
}  // namespace world

namespace turn {

// Geometry that attacks and sight tests share: where two neighbours touch, a random square of
// a footprint, and the sight requests.
class InGameEntityHelper {
 public:
  // Of the actor's neighbouring squares, the last that belongs to the target's footprint;
  // none when they do not touch.
  static world::Square* TargetAdjacentInteractableSquare(const world::InGameEntity* actor,
                                                         const world::InGameEntity* target);
  // The actor's own square that touches the target there.
  static world::Square* ActorAdjacentInteractableSquare(const world::InGameEntity* actor,
                                                        const world::InGameEntity* target);
  static world::Square* RandomCurrentSquare(const world::InGameEntity* entity);
  // Whether the actor's eyes see the target (or the square); false when it has none.
  static bool SeeTarget(world::InGameEntity* actor, world::InGameEntity* target);
  static bool SeeSquare(world::InGameEntity* actor, world::Square* square);
};

}  // namespace turn
