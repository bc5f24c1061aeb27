/*
 * Resolves the stored handles on each call, so an actor or square that went while the question was
 * open gives false or null.
 */
#include "world/portal/DoorQuestion.h"

#include "world/portal/Exit.h"
#include "world/portal/Portal.h"

namespace world {

bool DoorQuestion::ForceWay() const {
  InGameEntity* who = actor.get();
  if (!who) return false;
  if (Exit* way = exit.get()) return portalSquare ? way->ProcessExit(portalSquare.get(), who) : false;
  Portal* door = portal.get();
  return door && door->Enter(who);
}

// The way out is blocked on the square below the portal, the way in on the entry point itself.
InGameEntity* DoorQuestion::Blocker() const {
  if (exit) {
    Square* below = portalSquare ? portalSquare->SquareBelow() : nullptr;
    return below ? below->Character() : nullptr;
  }
  Square* entry = portal ? portal->EntryPoint() : nullptr;
  return entry ? entry->Character() : nullptr;
}

}  // namespace world
