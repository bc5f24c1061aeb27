#pragma once
#include "engine/objects/Handle.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace world {

class Exit;
class InGameEntity;
class Portal;
class Square;

// A way through a portal (or out of its world through an exit) that a character blocks: the
// hero is asked whether he forces it.
struct DoorQuestion {
  engine::Handle<Portal> portal;
  // None for the way in.
  engine::Handle<Exit> exit;
  engine::Handle<InGameEntity> actor;
  // The square of the portal, for the way out.
  engine::Handle<Square> portalSquare;

  // Goes through all the same; false when the way is gone or refused meanwhile.
  bool ForceWay() const;
  // The character in the way; none once it left.
  InGameEntity* Blocker() const;
};

}  // namespace world
