/*
 * Decides whether a character may interact with the element this component sits on, by looking for
 * an enemy on the squares around that element.
 */
#include "effects/core/InteractOnlyIfEnemyAdjacent.h"

#include "turn/characters/CharacterHelper.h"
#include "world/GameContext.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace effects {

// A false result covers both a refusal and an event that is none of this component's business. The
// argument list is tested for being empty before its first entry is read as the actor.
bool InteractOnlyIfEnemyAdjacent::OnEvent(const std::string& eventId, world::EventArgs* args) {
  if (eventId != "InteractionIsAllowed") return false;
  auto* actor = args && !args->empty() ? args->get<world::InGameEntity>(0) : nullptr;
  if (!actor) return false;
  if (actor == world::GameContext::instance().Hero()) return true;
  return EnemyAdjacent(actor);
}

// The search starts from the element's square, not the actor's, while enmity is judged from the
// actor's side. An element standing on no square has no neighbours, so the answer is false.
bool InteractOnlyIfEnemyAdjacent::EnemyAdjacent(const world::InGameEntity* actor) const {
  auto* element = object()->getComponent<world::InGameEntity>();
  world::Square* square = element ? element->CurrentSquare() : nullptr;
  if (!square) return false;
  auto around = diagonalCheck ? square->AdjacentAndDiagonalSquares() : square->AdjacentSquares();
  for (world::Square* next : around)
    if (world::InGameEntity* character = next->Character(); character && turn::CharacterHelper::IsEnemy(actor, character))
      return true;
  return false;
}

}  // namespace effects
