/*
 * At "TurnStart", looks for frightening characters on the bearer's board and points its walk goal
 * at a way out for each one it sees. On the main grid that is a square of the top row, on any
 * other board a square holding an Exit. Nothing here moves the character: the code only sets the
 * target of a GoToGoal, adding that goal when there is none.
 */
#include "turn/traits/Fearful.h"

#include <algorithm>
#include <cstdlib>

#include "engine/time/Random.h"
#include "turn/TurnContext.h"
#include "turn/ai/GoToGoal.h"
#include "turn/characters/Character.h"
#include "turn/characters/InGameEntityHelper.h"
#include "turn/traits/TraitHelpers.h"
#include "world/GameContext.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/portal/Exit.h"
#include "world/registry/BoardVisibility.h"

namespace turn {

bool Fearful::OnEvent(const std::string& eventId, world::EventArgs*) {
  if (eventId == "TurnStart") LookAround();
  return false;
}

void Fearful::LookAround() {
  world::InGameEntity* actor = TraitHelpers::Self(*object());
  world::Square* square = actor ? actor->CurrentSquare() : nullptr;
  world::GridWorld* board = square ? square->Grid() : nullptr;
  if (!board) return;
  // A large character stands on several squares but frightens once.
  std::vector<world::InGameEntity*> seen;
  for (world::InGameEntity* other : board->Characters()) {
    if (other == actor || std::find(seen.begin(), seen.end(), other) != seen.end()) continue;
    seen.push_back(other);
    if (IsFrightening(*other) && InGameEntityHelper::SeeTarget(actor, other)) Flee(*actor);
  }
}

bool Fearful::IsFrightening(world::InGameEntity& other) const {
  auto* character = other.object()->getComponent<Character>();
  if (!character) return false;
  // The two fears are independent. With the default flags only humans frighten, and an entity
  // without a Character component never does.
  return (isAfraidOfCreatures && character->IsCreature()) || (isAfraidOfHumans && character->IsHuman());
}

void Fearful::Flee(world::InGameEntity& actor) {
  CryOut(actor);
  bool added = false;
  GoToGoal* goal = TraitHelpers::WalkGoal(*object(), added);
  // Only a goal created here is made aggressive; a walk already under way keeps its own setting.
  if (added) goal->EnableAgressiveness(true);
  // LookAround has already checked that the actor has a square and a grid. This line and both
  // searches below dereference them without a test.
  world::GridWorld* board = actor.CurrentSquare()->Grid();
  world::Square* target = board == TurnContext::instance().MainGrid() ? NearestWayUp(actor) : AnyExit(actor);
  // With no way out found, an existing goal keeps the target it had.
  if (target) goal->SetTarget(target);
}

void Fearful::CryOut(world::InGameEntity& actor) {
  // The flag is set only when the sound is really played. Away from the hero's board the cry,
  // bubble included, is put off rather than used up.
  if (hasMadeSound_ || sound.id.empty() || !world::StandsOnHeroBoard(object())) return;
  hasMadeSound_ = true;
  world::GameContext::instance().PlaySingle(sound);
  TraitHelpers::SpeakOver(&actor, "Exclamation");
}

// The top row's square nearest the actor that a walker can get through; of squares as near,
// a later one wins half of the time.
world::Square* Fearful::NearestWayUp(const world::InGameEntity& actor) {
  const world::Square* from = actor.CurrentSquare();
  world::Square* best = nullptr;
  int bestDistance = 0;
  for (world::Square* square : from->Grid()->Squares()) {
    if (square->RowIndex() != 0 || !square->IsValidPath()) continue;
    // Distance counts steps along columns and rows: from column 4, row 3 to column 6, row 0 it is
    // 2 + 3 = 5.
    const int distance = std::abs(square->ColumnIndex() - from->ColumnIndex()) + std::abs(square->RowIndex() - from->RowIndex());
    if (!best || distance < bestDistance) {
      best = square;
      bestDistance = distance;
    } else if (distance == bestDistance && engine::Random::shared().range(0, 2) == 0) {
      // Ties are settled pair by pair, so of three equally near squares the last is kept half of
      // the time and the first two a quarter each.
      best = square;
    }
  }
  return best;
}

world::Square* Fearful::AnyExit(const world::InGameEntity& actor) {
  std::vector<world::Square*> exits;
  for (world::Square* square : actor.CurrentSquare()->Grid()->Squares())
    if (world::InGameEntity* element = square->Element(); element && element->object()->getComponent<world::Exit>())
      exits.push_back(square);
  if (exits.empty()) return nullptr;
  // Distance plays no part here: each listed square is as likely as the others.
  return exits[static_cast<std::size_t>(engine::Random::shared().range(0, static_cast<int>(exits.size())))];
}

}  // namespace turn
