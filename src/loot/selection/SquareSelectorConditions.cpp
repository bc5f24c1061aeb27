/*
 * Decides, condition by condition, whether an actor may aim at a square, by combining small
 * helpers for neighbourhood, sight, straight runs and diagonal rays. The conditions keep no state,
 * but NothingBetween depends on some: it reads the square that the latest sight test left in the
 * actor's Vision. A caller must therefore run the sight test for its own target immediately before
 * it. Most helpers expect a non-null actor, which the conditions check first.
 */
#include "loot/selection/SquareSelectorConditions.h"

#include <algorithm>
#include <vector>

#include "engine/objects/Object.h"
#include "services/Lang.h"
#include "turn/characters/InGameEntityHelper.h"
#include "turn/characters/Vision.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/board/SquareHelper.h"
#include "world/health/IsAlive.h"
#include "world/portal/Entrance.h"

namespace loot {

namespace {

bool Contains(const std::vector<world::Square*>& squares, const world::Square* square) {
  return std::find(squares.begin(), squares.end(), square) != squares.end();
}

// Gives null for a null square, an empty one and one held by the actor, so callers can pass the
// result straight to Sees, which refuses null.
world::InGameEntity* OtherCharacter(world::InGameEntity* actor, world::Square* square) {
  world::InGameEntity* character = square ? square->Character() : nullptr;
  return character != actor ? character : nullptr;
}

bool Sees(world::InGameEntity* actor, world::InGameEntity* target) {
  return target && turn::InGameEntityHelper::SeeTarget(actor, target);
}

bool SeesSquare(world::InGameEntity* actor, world::Square* square) {
  return turn::InGameEntityHelper::SeeSquare(actor, square);
}

// Marker components of later layers, known here by their class name only.
bool Has(world::InGameEntity* entity, const char* className) {
  return entity && entity->object()->getComponentByClassName(className) != nullptr;
}

bool Burns(world::InGameEntity* entity) { return Has(entity, "InflammableElement"); }

// Near takes in sides and corners, Beside only the sides, OnCorner only the corners. None of them
// checks the actor for null.
bool Near(world::InGameEntity* actor, world::Square* square) {
  return Contains(actor->DiagonalAndAdjacentSquares(), square);
}

bool Beside(world::InGameEntity* actor, world::Square* square) { return Contains(actor->AdjacentSquares(), square); }

bool OnCorner(world::InGameEntity* actor, world::Square* square) { return Contains(actor->DiagonalSquares(), square); }

// No character on the straight run from the actor's square to the square his last sight test
// found. A pair off each other's row and column has no run: only a near square passes then.
bool NothingBetween(world::InGameEntity* actor) {
  auto* vision = actor->object()->getComponent<turn::Vision>();
  world::Square* seen = vision ? vision->TargetSquareVisible() : nullptr;
  world::Square* origin = actor->CurrentSquare();
  // No Vision, no square found or no square of his own counts as blocked, not as clear.
  if (!seen || !origin) return false;
  const bool aligned = seen->RowIndex() == origin->RowIndex() || seen->ColumnIndex() == origin->ColumnIndex();
  if (!aligned) return Contains(origin->AdjacentAndDiagonalSquares(), seen);
  const auto run = world::SquareHelper::SquaresBetween(origin, seen);
  // The first and last squares of the run are not tested: of four squares only the middle two are.
  // A run of two or fewer has nothing between, and returning here also keeps the two iterators
  // below from crossing.
  if (run.size() <= 2) return true;
  return std::none_of(run.begin() + 1, run.end() - 1, [actor](world::Square* s) {
    // The actor does not block himself, which matters when he covers several squares of the run.
    return s->Character() && s->Character() != actor;
  });
}

// Only the signs count: negative dr goes up, positive dc goes right. The step goes through the row
// above or below, and null means the ray has left the board.
world::Square* Diagonal(world::Square* square, int dc, int dr) {
  world::Square* row = dr < 0 ? square->SquareAbove() : square->SquareBelow();
  if (!row) return nullptr;
  return dc > 0 ? row->SquareRight() : row->SquareLeft();
}

// From column 3, row 5, the first ray visits column 4, row 4, then column 5, row 3. The starting
// square itself is never tested, and characters on the way do not stop a ray.
bool OnDiagonalRay(world::Square* from, world::Square* target) {
  static constexpr int kRays[4][2] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
  for (const auto& ray : kRays)
    for (world::Square* s = Diagonal(from, ray[0], ray[1]); s; s = Diagonal(s, ray[0], ray[1])) {
      // Tested before the blocker, so a target standing on a square that blocks view is still
      // reached, while those behind it are not.
      if (s == target) return true;
      if (s->Element() && s->Element()->BlockView()) break;
    }
  return false;
}

}  // namespace

bool BowSquareSelector::IsSelectable(world::InGameEntity* actor, world::Square* square) const {
  world::InGameEntity* target = OtherCharacter(actor, square);
  // The sight test stands last because NothingBetween uses the square it found; another sight test
  // in between would change the run that is checked.
  if (!actor || !target || Near(actor, square) || !Sees(actor, target)) return false;
  return NothingBetween(actor);
}

bool CharacterSquareSelector::IsSelectable(world::InGameEntity* actor, world::Square* square) const {
  world::InGameEntity* character = square ? square->Character() : nullptr;
  if (!character || (character == actor && !canSelectActor)) return false;
  // A character without a health component is refused, as is one at zero. Neither sight nor
  // distance is asked for.
  auto* health = character->object()->getComponent<world::IsAlive>();
  return health && health->Health() > 0;
}

std::string DiagonalSquareSelector::SelectorDescription() const {
  return services::Lang::Str("diagonal_square_selector");
}

bool DiagonalSquareSelector::IsSelectable(world::InGameEntity* actor, world::Square* square) const {
  if (!actor || !OtherCharacter(actor, square)) return false;
  // A large actor sends rays from each of his squares. There is no separate sight test: the ray's
  // own stop is the only obstacle.
  const auto from = actor->CurrentSquares();
  return std::any_of(from.begin(), from.end(), [square](world::Square* s) { return OnDiagonalRay(s, square); });
}

bool FireBallSquareSelector::IsSelectable(world::InGameEntity* actor, world::Square* square) const {
  if (!actor || !square) return false;
  // One seen alternative is enough. Distance is not tested, nor is the run between.
  if (Sees(actor, OtherCharacter(actor, square))) return true;
  if (Burns(square->Element()) && Sees(actor, square->Element())) return true;
  return Burns(square->Surface()) && Sees(actor, square->Surface());
}

bool FireBowSquareSelector::IsSelectable(world::InGameEntity* actor, world::Square* square) const {
  if (!actor || !square) return false;
  world::InGameEntity* character = OtherCharacter(actor, square);
  // Each alternative's own sight test is the one the run between is read from.
  const bool aimed = (character && !Near(actor, square) && Sees(actor, character)) ||
                     (Burns(square->Element()) && !OnCorner(actor, square) && Sees(actor, square->Element())) ||
                     (Burns(square->Surface()) && !OnCorner(actor, square) && Sees(actor, square->Surface()));
  // The alternatives stop at the first match, so the run belongs to that target. If a seen
  // character is blocked by another, a burning element on the same square is not tried. Burning
  // things directly beside the actor pass, since only corners are excluded.
  return aimed && NothingBetween(actor);
}

bool FreeSquareSelector::IsSelectable(world::InGameEntity* actor, world::Square* square) const {
  if (!actor || !square || !square->IsFree() || !SeesSquare(actor, square)) return false;
  // Beside leaves corners out, so "adjacent" means the sides here.
  return !onlyAdjacentSquares || Beside(actor, square);
}

bool InflammableSquareSelector::IsSelectable(world::InGameEntity* actor, world::Square* square) const {
  if (!actor || !square || !Burns(square->Element()) || !SeesSquare(actor, square)) return false;
  // Corners count here, unlike in the other conditions that have onlyAdjacentSquares.
  return !onlyAdjacentSquares || Near(actor, square);
}

bool LightningSquareSelector::IsSelectable(world::InGameEntity* actor, world::Square* square) const {
  // OtherCharacter gives null for a null square and Sees refuses it, so the lambda below can use
  // square unchecked.
  if (!actor || !Sees(actor, OtherCharacter(actor, square))) return false;
  const auto own = actor->CurrentSquares();
  // An actor covering columns 3 and 4 reaches targets in both columns.
  return std::any_of(own.begin(), own.end(), [square](world::Square* s) {
    return s->RowIndex() == square->RowIndex() || s->ColumnIndex() == square->ColumnIndex();
  });
}

bool MowSquareSelector::IsSelectable(world::InGameEntity* actor, world::Square* square) const {
  // Being beside the element is enough; sight is not tested.
  return actor && square && Beside(actor, square) && Has(square->Element(), "MowableElement");
}

bool SpearSquareSelector::IsSelectable(world::InGameEntity* actor, world::Square* square) const {
  // Unlike the bow, no NothingBetween call follows, so a character on the run is not itself a
  // reason to refuse.
  return actor && square && !Near(actor, square) && Sees(actor, OtherCharacter(actor, square));
}

bool UnlockableSquareSelector::IsSelectable(world::InGameEntity* actor, world::Square* square) const {
  world::InGameEntity* element = square ? square->Element() : nullptr;
  // A null square gives a null element, which Has refuses before SeesSquare could be given the
  // square.
  if (!actor || !Has(element, "LockedElement") || !SeesSquare(actor, square)) return false;
  if (onlyAdjacentSquares && !Beside(actor, square)) return false;
  if (!element->object()->getComponent<world::Entrance>()) return true;
  world::Square* from = actor->CurrentSquare();
  world::Square* entrance = element->CurrentSquare();
  if (!from || !entrance) return false;
  // Row indices grow downwards: an entrance at row 2 passes for an actor at row 3 or lower on the
  // board, whatever his column. At row 2 or above he must stand on one of its squares.
  return from->RowIndex() > entrance->RowIndex() || Contains(element->CurrentSquares(), from);
}

bool WalkableSquareSelector::IsSelectable(world::InGameEntity* actor, world::Square* square) const {
  if (!actor || !square || !square->IsWalkable() || !SeesSquare(actor, square)) return false;
  return !onlyAdjacentSquares || Beside(actor, square);
}

}  // namespace loot
