/*
 * Works out which squares an entity covers and borders, walks it along a path one square at a
 * time, and keeps the drawing order of its renderers. The footprint queries all start from
 * CurrentSquare() and give empty lists without a square or a grid. A move goes from MoveToSquare
 * or FollowPath into StepRoutine, which repeats BeginStep, a glide over frames and EndStep until
 * FinishMove. Event handlers may start another move in the middle of this, so the code checks its
 * move number again after the start and step events, after stomps and after each awaited frame.
 */
#include "world/board/InGameEntity.h"

#include <algorithm>

#include "engine/drawing/ParticleSystem.h"
#include "engine/objects/Runtime.h"
#include "engine/drawing/TextRenderer.h"
#include "world/GameContext.h"
#include "world/GameData.h"
#include "world/board/AStarPath.h"
#include "world/board/BoardRoles.h"
#include "world/board/GridWorld.h"
#include "world/board/SquareHelper.h"

namespace world {

// The object form fills a missing coordinate with 1, so {"x": 2} becomes 2 by 1. The array form
// needs exactly two entries, and anything else throws a type_error.
void from_json(const nlohmann::json& j, Point& p) {
  if (j.is_object()) {
    p = Point(j.value("x", 1), j.value("y", 1));
    return;
  }
  if (!j.is_array() || j.size() != 2)
    throw nlohmann::json::type_error::create(302, "expected [columns, rows]", &j);
  p = Point(j.at(0).get<int>(), j.at(1).get<int>());
}

void InGameEntity::awake() {
  auto* animator = getComponent<engine::Animator>();
  animator_ = animator;
  // Looked up once here, so BeginStep can skip the trigger for animators without this parameter.
  animatorHasMoveParameter_ = animator && animator->hasParameter("Move");
  spriteRenderer_ = getComponent<engine::SpriteRenderer>();
}

// Two separate counters can hold the turn: the entity's own and the global one.
bool InGameEntity::TurnLocked() const { return turnLocked_ > 0 || GameData::turnLocked > 0; }

// --- footprint and neighbourhood

std::vector<Square*> InGameEntity::CurrentSquares() const {
  std::vector<Square*> list;
  Square* origin = CurrentSquare();
  GridWorld* grid = origin ? origin->Grid() : nullptr;
  if (!grid) return list;
  const int c = origin->ColumnIndex(), r = origin->RowIndex();
  // Runs column by column: a 2 by 2 entity at column 3, row 4 gives (3,4), (3,5), (4,4), (4,5).
  // Squares off the board are left out, so the list can be shorter than size.x * size.y.
  for (int i = 0; i < size.x; ++i)
    for (int j = 0; j < size.y; ++j)
      if (Square* s = grid->Square(c + i, r + j)) list.push_back(s);
  return list;
}

namespace {

// Filters the footprint and keeps its order; the four side queries differ only in the predicate
// they pass.
template <class Keep>
std::vector<Square*> footprintWhere(const InGameEntity& entity, Keep keep) {
  std::vector<Square*> list;
  for (Square* s : entity.CurrentSquares())
    if (keep(*s)) list.push_back(s);
  return list;
}

void addOnce(std::vector<Square*>& list, Square* square) {
  if (square && std::find(list.begin(), list.end(), square) == list.end()) list.push_back(square);
}

}  // namespace

std::vector<Square*> InGameEntity::TopSquares() const {
  const int r = CurrentSquare() ? CurrentSquare()->RowIndex() : 0;
  return footprintWhere(*this, [&](const Square& s) { return s.RowIndex() == r; });
}

std::vector<Square*> InGameEntity::BottomSquares() const {
  // With the origin in row 4 and a height of 2, the bottom row is 4 + 2 - 1 = 5. The fallback 0
  // has no effect, since without a current square the footprint is empty.
  const int r = CurrentSquare() ? CurrentSquare()->RowIndex() + size.y - 1 : 0;
  return footprintWhere(*this, [&](const Square& s) { return s.RowIndex() == r; });
}

std::vector<Square*> InGameEntity::RightSquares() const {
  const int c = CurrentSquare() ? CurrentSquare()->ColumnIndex() + size.x - 1 : 0;
  return footprintWhere(*this, [&](const Square& s) { return s.ColumnIndex() == c; });
}

std::vector<Square*> InGameEntity::LeftSquares() const {
  const int c = CurrentSquare() ? CurrentSquare()->ColumnIndex() : 0;
  return footprintWhere(*this, [&](const Square& s) { return s.ColumnIndex() == c; });
}

// Looks one square outwards from each side, in the order above, right, left, below, so corners are
// not included. A 2 by 1 entity in the open gets six squares: two above, one on each side and two
// below.
std::vector<Square*> InGameEntity::AdjacentSquares() const {
  std::vector<Square*> list;
  GridWorld* grid = CurrentSquare() ? CurrentSquare()->Grid() : nullptr;
  if (!grid) return list;
  auto at = [grid](const Square* s, int dc, int dr) { return grid->Square(s->ColumnIndex() + dc, s->RowIndex() + dr); };
  for (Square* s : TopSquares()) addOnce(list, at(s, 0, -1));
  for (Square* s : RightSquares()) addOnce(list, at(s, 1, 0));
  for (Square* s : LeftSquares()) addOnce(list, at(s, -1, 0));
  for (Square* s : BottomSquares()) addOnce(list, at(s, 0, 1));
  return list;
}

std::vector<Square*> InGameEntity::WalkableAdjacentSquares() const {
  std::vector<Square*> list;
  for (Square* s : AdjacentSquares())
    if (s->IsWalkable()) list.push_back(s);
  return list;
}

// Passes the entity itself, so squares it already stands on do not count as blocked by a
// character.
std::vector<Square*> InGameEntity::WalkableAdjacentSquaresForEnormous() const {
  std::vector<Square*> list;
  for (Square* s : AdjacentSquares())
    if (s->IsWalkableForEnormous(this)) list.push_back(s);
  return list;
}

std::vector<Square*> InGameEntity::DiagonalSquares() const {
  std::vector<Square*> list;
  Square* origin = CurrentSquare();
  GridWorld* grid = origin ? origin->Grid() : nullptr;
  if (!grid) return list;
  const int c = origin->ColumnIndex(), r = origin->RowIndex();
  // The corners lie just outside the footprint: for a 2 by 2 entity at column 3, row 4 they are
  // (2,3), (5,3), (2,6) and (5,6).
  for (auto [col, row] : {std::pair{c - 1, r - 1}, {c + size.x, r - 1}, {c - 1, r + size.y}, {c + size.x, r + size.y}})
    if (Square* s = grid->Square(col, row)) list.push_back(s);
  return list;
}

std::vector<Square*> InGameEntity::DiagonalAndAdjacentSquares() const {
  auto list = AdjacentSquares();
  for (Square* s : DiagonalSquares()) list.push_back(s);
  return list;
}

// A corner is the square that two sides share. The result is null for a straight direction, and
// also when the corner itself is off the board.
Square* InGameEntity::CornerSquare(Direction d) const {
  auto firstOf = [](const std::vector<Square*>& side, const std::vector<Square*>& other) -> Square* {
    for (Square* s : side)
      if (std::find(other.begin(), other.end(), s) != other.end()) return s;
    return nullptr;
  };
  switch (d) {
    case Direction::NORTH_EAST: return firstOf(RightSquares(), TopSquares());
    case Direction::SOUTH_EAST: return firstOf(RightSquares(), BottomSquares());
    case Direction::SOUTH_WEST: return firstOf(LeftSquares(), BottomSquares());
    case Direction::NORTH_WEST: return firstOf(LeftSquares(), TopSquares());
    default: return nullptr;
  }
}

Slot InGameEntity::BoardSlot() const {
  if (getComponent<CharacterRole>()) return Slot::Character;
  if (getComponent<LootRole>()) return Slot::Loot;
  if (getComponent<SurfaceRole>()) return Slot::Surface;
  if (getComponent<DepositableRole>()) return Slot::Depositable;
  return Slot::Element;
}

bool InGameEntity::IsEnormous() const { return getComponent<EnormousRole>() != nullptr; }

// --- movement

float InGameEntity::MoveTime() const {
  // Without a hero, or with a hero who has no square, the board counts as one not looked at. An
  // entity without a square falls through to its normal speed.
  if (Square* square = CurrentSquare()) {
    InGameEntity* hero = GameContext::instance().Hero();
    Square* heroSquare = hero ? hero->CurrentSquare() : nullptr;
    // A move on a board the player is not looking at is near-instant.
    if (!heroSquare || heroSquare->Grid() != square->Grid()) return 100;
  }
  // Despite the name this is a speed in units per second, since StepRoutine multiplies it by the
  // frame time: the default 10 gives 12.
  return moveTime * 1.2f;
}

// True means that a path was found and handed to FollowPath, not that the entity has arrived.
bool InGameEntity::MoveToSquare(Square* destination, int speed) {
  Square* start = CurrentSquare();
  if (!start || !start->Grid() || !destination) return false;
  AStarPath search(*start->Grid(), this, destination, false);
  const auto& path = search.Path();
  if (path.empty()) return false;
  // The path includes the start square, hence the extra one: speed 2 on a path of five squares
  // keeps three, the start and two steps. A negative speed counts as 0 and keeps only the start.
  const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(std::max(speed, 0)) + 1, path.size());
  FollowPath(std::vector<Square*>(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(count)));
  return true;
}

void InGameEntity::FollowPath(const std::vector<Square*>& path) {
  if (path.empty()) return;
  // The running routine has to stop before its path and index are overwritten below.
  if (moving_) stopRoutine(moveRoutine_);
  movePath_.assign(path.begin(), path.end());
  moveIndex_ = 0;
  moving_ = true;
  isAnimated_ = true;
  // Numbered before OnMoveStart fires, so a handler that calls FollowPath gets a higher number and
  // this call then gives way to it.
  const unsigned move = ++moveCount_;
  Square* from = CurrentSquare() ? CurrentSquare() : path.front();
  FireEvent("OnMoveStart", EventArgs(static_cast<int>(SquareHelper::WhereIs(from, path.back()))));
  if (!IsCurrentMove(move)) return;  // a handler ended or replaced the move
  // An inactive object does not walk: its move ends where it stands.
  if (object()->activeInHierarchy()) moveRoutine_ = startRoutine(StepRoutine(move));
  else FinishMove();
}

// Both tests matter: FinishMove clears moving_ but leaves the number, while a replacing move keeps
// moving_ set but changes the number.
bool InGameEntity::IsCurrentMove(unsigned move) const { return moving_ && move == moveCount_; }

Square* InGameEntity::StepTarget() const {
  return moveIndex_ < movePath_.size() ? movePath_[moveIndex_].get() : nullptr;
}

// For a 2 by 2 footprint the local point is (0.5, -0.5), half a square right and half a square
// down; for a single square it is the square's own origin.
engine::Vec3 InGameEntity::EndPosition(Square* target) const {
  // The centre of the footprint whose top-left square is the target, in the target's frame,
  // so a scaled board moves the object exactly where placement puts it.
  engine::Vec3 local{size.x * 0.5f - 0.5f, 0.5f - size.y * 0.5f, 0};
  return target->object()->transformPoint(local);
}

// The entity belongs to the target square from the start of the step, before its object has glided
// there, so rules that run meanwhile already see it in its new place.
bool InGameEntity::BeginStep(unsigned move) {
  Square* target = StepTarget();
  if (!target) return false;
  if (auto* animator = animator_.get(); animator && animatorHasMoveParameter_) animator->setTrigger("Move");
  Square* from = CurrentSquare() ? CurrentSquare() : target;
  FireEvent("OnMoveStep", EventArgs(static_cast<int>(SquareHelper::WhereIs(from, target))));
  if (!IsCurrentMove(move)) return false;
  // Must be read before SetCurrentSquare, because the footprint is worked out from the current
  // square.
  auto oldFootprint = CurrentSquares();
  SetCurrentSquare(target);
  if (getComponent<CharacterRole>()) {
    // All old squares are vacated before the new ones are filled, as the two footprints can
    // overlap. A 2 by 1 entity going from columns 3 and 4 to 4 and 5 would otherwise empty column
    // 4 again.
    for (Square* s : oldFootprint) s->Vacate(Slot::Character, this);
    for (Square* s : CurrentSquares()) s->SetCharacter(this);
  }
  object()->setParent(target->object(), true);
  if (GameContext::instance().Hero() == this) GameContext::instance().PlayGameSound("Move");
  return true;
}

// An enormous entity needs its whole footprint free, with the given square as top-left corner, and
// a square off the board refuses it. Others are judged by the given square alone.
bool InGameEntity::MayEnter(Square* square) const {
  if (!square) return false;
  if (!IsEnormous()) return square->IsWalkable();
  GridWorld* grid = square->Grid();
  if (!grid) return false;
  for (int i = 0; i < size.x; ++i)
    for (int j = 0; j < size.y; ++j) {
      Square* s = grid->Square(square->ColumnIndex() + i, square->RowIndex() + j);
      if (!s || !s->IsWalkableForEnormous(this)) return false;
    }
  return true;
}

bool InGameEntity::EndStep(unsigned move) {
  // Rows lie ten orders apart, so row 3 gives 31 and a lower row is drawn over a higher one.
  if (Square* square = CurrentSquare()) SetSortingLayerOrder(square->RowIndex() * 10 + 1);
  ++moveIndex_;
  // The index has just been raised, so 1 means the start square of the path, which is not stomped.
  if (moveIndex_ > 1)
    for (Square* s : CurrentSquares()) s->SquareIsStomped(this);
  // Stomping fires events on the walker and the surface, which may have ended or replaced this
  // move.
  if (!IsCurrentMove(move)) return false;
  // The next square is tested again now, since the board may have changed after the path was
  // searched; if it is blocked, the move ends here.
  if (moveIndex_ < movePath_.size() && MayEnter(movePath_[moveIndex_].get())) return true;
  FinishMove();
  return false;
}

// Snaps to the exact end position, because the glide stops slightly short of it. The move state is
// cleared before the events fire, so a handler can start a new move.
void InGameEntity::FinishMove() {
  if (Square* square = CurrentSquare()) object()->setWorldPosition(EndPosition(square));
  moving_ = false;
  movePath_.clear();
  isAnimated_ = false;
  FireEvent("OnMoveFinish");
  FireEvent("AfterMoveFinish");
}

engine::Routine InGameEntity::StepRoutine(unsigned move) {
  for (;;) {
    if (!BeginStep(move)) {
      // BeginStep also fails when the target square is gone while the move is still current, and
      // only then is there a move to finish here.
      if (IsCurrentMove(move)) FinishMove();
      co_return;
    }
    for (;;) {
      // Fetched again each frame, as the square can disappear while the object glides towards it.
      Square* target = StepTarget();
      if (!target) break;
      engine::Vec3 end = EndPosition(target), position = object()->worldPosition();
      // The distance is squared, so the glide ends within 0.1 units. The first path square is
      // normally where the entity already stands, and that step then takes no frame.
      if ((end - position).sqrMagnitude() <= 0.01f) break;
      object()->setWorldPosition(engine::Vec3::moveTowards(position, end, MoveTime() * engine::Time::deltaTime()));
      co_await engine::NextFrame{};
      if (!IsCurrentMove(move)) co_return;
    }
    if (!EndStep(move)) co_return;
  }
}

void InGameEntity::onDisable() {
  if (!moving_) return;
  bool beingDestroyed = false;
  // Looks up through the parents too, because destroying a board disables the entities on it
  // without a request on each. In that case no finish events fire.
  for (const engine::Object* o = object(); o && !beingDestroyed; o = o->parent()) beingDestroyed = o->destroyRequested();
  if (beingDestroyed) {  // going with its board or on its own: nothing left to finish
    moving_ = false;
    isAnimated_ = false;
    return;
  }
  // Hidden on its way (a hero by his death): it stays on the square it had stepped into.
  stopRoutine(moveRoutine_);
  FinishMove();
}

// --- drawing

bool InGameEntity::IsLyingLoot() const {
  auto* loot = getComponent<LootRole>();
  if (!loot || loot->HasOwner()) return false;
  const std::string type = loot->LootType();
  return type != "collectible" && type != "rune";
}

// Shifts the other renderers by their distance to the main sprite: with main at 5 and a child at
// 7, order 31 puts the child at 33. Disabled renderers keep their order.
void InGameEntity::SetSortingLayerOrder(int order) {
  const bool lyingLoot = IsLyingLoot();
  // Read before anything changes, since every offset below is measured from the old order.
  const int mainOrder = SortingOrder();
  engine::SpriteRenderer* main = spriteRenderer_.get();
  auto shift = [&](engine::Renderer& r) { r.sortingOrder = order + (r.sortingOrder - mainOrder); };
  for (auto* sprite : object()->getComponentsInChildren<engine::SpriteRenderer>()) {
    if (sprite == main || !sprite->enabled()) continue;
    if (lyingLoot) sprite->sortingLayerName = "Loot";
    shift(*sprite);
  }
  for (auto* particles : object()->getComponentsInChildren<engine::ParticleSystem>()) {
    if (!particles->enabled()) continue;
    // The tag only exempts particles from the layer change; their order still shifts.
    if (lyingLoot && particles->object()->tag != "DontSetSortingLayer") particles->sortingLayerName = "Loot";
    shift(*particles);
  }
  for (auto* text : object()->getComponentsInChildren<engine::TextRenderer>())
    if (text->enabled()) shift(*text);
  if (lyingLoot) sortingLayer_ = "Loot";
  sortingOrder_ = order;
  if (main) {
    if (lyingLoot) main->sortingLayerName = "Loot";
    main->sortingOrder = order;
  }
}

int InGameEntity::SortingOrder() const {
  auto* main = spriteRenderer_.get();
  return main ? main->sortingOrder : sortingOrder_;
}

const std::string& InGameEntity::SortingLayer() const {
  auto* main = spriteRenderer_.get();
  return main ? main->sortingLayerName : sortingLayer_;
}

// Vacate leaves slots that another entity holds untouched. For a loot, emptying the slot also
// removes the square's light.
void InGameEntity::Destroy() {
  const Slot slot = BoardSlot();
  for (Square* s : CurrentSquares()) s->Vacate(slot, this);
  object()->destroy();
}

}  // namespace world
