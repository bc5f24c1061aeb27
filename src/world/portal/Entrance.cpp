/*
 * Turns an actor's interaction into an "EnterPortal" event on the portal's entity, which
 * Portal::OnEvent answers.
 */
#include "world/portal/Entrance.h"

#include <algorithm>

#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/core/Entity.h"

namespace world {

namespace {

// Row indices grow downwards and the column is not compared: for a portal on row 2, an actor on
// row 3 passes, while one on row 2 passes only from a square the portal covers.
bool ComesFromBelowOrWithin(const InGameEntity& portal, const InGameEntity& actor) {
  Square* portalSquare = portal.CurrentSquare();
  Square* actorSquare = actor.CurrentSquare();
  if (!portalSquare || !actorSquare || portalSquare->Grid() != actorSquare->Grid()) return false;
  if (actorSquare->RowIndex() > portalSquare->RowIndex()) return true;
  const auto own = portal.CurrentSquares();
  return std::find(own.begin(), own.end(), actorSquare) != own.end();
}

}  // namespace

bool Entrance::OnEvent(const std::string& eventId, EventArgs* args) {
  if (eventId != "Interaction" || !args) return false;
  auto* actor = args->get<InGameEntity>(0);
  auto* portal = object()->getComponent<InGameEntity>();
  if (!actor || !portal || !ComesFromBelowOrWithin(*portal, *actor)) return false;
  return portal->FireEvent("EnterPortal", EventArgs(actor));
}

}  // namespace world
