/*
 * Takes an actor out of a parallel world. Interaction finds the entry point beside the exit, asks
 * ParallelUniverse which portal leads to it and checks the square below that portal. ProcessExit
 * then sets the actor on the portal's square and starts ArriveAndInteract, which has him act on
 * the square below after the delay. If a character stands there, the hero may be asked first, and
 * DoorQuestion::ForceWay later resumes at ProcessExit.
 */
#include "world/portal/Exit.h"

#include "world/GameContext.h"
#include "world/board/BoardRoles.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/portal/DoorQuestion.h"
#include "world/portal/EntryPoint.h"
#include "world/portal/ParallelGridWorld.h"
#include "world/portal/ParallelUniverse.h"
#include "world/portal/Passage.h"
#include "world/portal/Portal.h"
#include "world/registry/BoardVisibility.h"

namespace world {

namespace {

// A breakable element does not close the way, even though it cannot be walked on.
bool Blocks(const Square& square) {
  const InGameEntity* element = square.Element();
  return element && !element->IsWalkable() && !element->getComponent<BreakableRole>();
}

}  // namespace

bool Exit::OnEvent(const std::string& eventId, EventArgs* args) {
  if (eventId != "Interaction" || !args) return false;
  return Interaction(args->get<InGameEntity>(0));
}

Square* Exit::AdjacentEntryPoint() const {
  auto* self = object()->getComponent<InGameEntity>();
  if (!self) return nullptr;
  for (Square* square : self->AdjacentSquares())
    if (InGameEntity* element = square->Element(); element && element->getComponent<EntryPoint>()) return square;
  return nullptr;
}

bool Exit::Interaction(InGameEntity* actor) {
  ParallelUniverse* universe = ParallelUniverse::instance();
  Square* entry = AdjacentEntryPoint();
  if (!actor || !universe || !entry) return false;
  Square* portalSquare = universe->PortalToSquare(entry);
  if (!portalSquare) return false;
  Square* below = portalSquare->SquareBelow();
  // Refusals come before anything moves, so a closed exit leaves the actor where he stood.
  if (!below || Blocks(*below)) return false;
  // The actor stands on the portal's square a moment: nobody may be there already.
  if (OtherCharacterOn(*portalSquare, *actor)) return false;
  GameContext& context = GameContext::instance();
  // Only the hero is asked. Another actor goes straight on and acts on whoever stands below.
  if (below->Character() && actor == context.Hero()) {
    DoorQuestion question;
    question.portal = ParallelUniverse::PortalOn(portalSquare);
    question.exit = this;
    question.actor = actor;
    question.portalSquare = portalSquare;
    if (context.AskDoorQuestion(question)) return false;
  }
  return ProcessExit(portalSquare, actor);
}

bool Exit::ProcessExit(Square* portalSquare, InGameEntity* actor) {
  if (!portalSquare || !actor || !portalSquare->Grid()) return false;
  GridWorld& board = *portalSquare->Grid();
  board.PlaceInGameEntity(portalSquare, actor);
  GameContext& context = GameContext::instance();
  if (actor == context.Hero())
    if (ParallelUniverse* universe = ParallelUniverse::instance()) {
      // The portal may itself stand in a parallel world: leaving a world of depth 2 shows the
      // world of depth 1, not the stage's board.
      if (&board == context.MainGrid()) universe->DisplayMainWorld();
      else if (auto* world = dynamic_cast<ParallelGridWorld*>(&board)) universe->DisplayParallelWorld(*world);
    }
  startRoutine(ArriveAndInteract(actor, portalSquare->SquareBelow(), delay));
  if (IsOnHeroBoard(portalSquare) && exitSound) context.PlaySingle(exitSound);
  return true;
}

}  // namespace world
