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

}  // namespace world
