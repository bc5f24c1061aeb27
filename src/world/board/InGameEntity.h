#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Handle.h"
#include "engine/drawing/Animator.h"
#include "engine/time/Routine.h"
#include "engine/drawing/SpriteRenderer.h"
#include "world/board/Direction.h"
#include "world/board/Square.h"
#include "world/core/Entity.h"
#include "world/core/Point.h"

namespace world {

void from_json(const nlohmann::json& j, Point& p);

// The entity of everything that stands on a board: its footprint (Size squares from the
// top-left CurrentSquare, rows growing downwards), the neighbourhood queries every rule uses,
// the turn lock, the square-by-square movement and the drawing order by row.
class InGameEntity : public Entity {
 public:
  Point size{1, 1};
  bool isWalkable = true;
  bool blockView = false;
  float moveTime = 10;

  const Point& Size() const { return size; }
  bool IsWalkable() const { return isWalkable; }
  bool BlockView() const { return blockView; }
  world::Square* CurrentSquare() const { return currentSquare_.get(); }
  // Only stores the square: the board's placement and the movement fill the slots.
  void SetCurrentSquare(world::Square* square) { currentSquare_ = square; }
  bool IsAnimated() const { return isAnimated_; }
  void SetIsAnimated(bool animated) { isAnimated_ = animated; }
  bool AnimatorHasMoveParameter() const { return animatorHasMoveParameter_; }
  engine::SpriteRenderer* SpriteRenderer() const { return spriteRenderer_.get(); }

  // --- turn lock
  void LockTurn() { ++turnLocked_; }
  void UnlockTurn() {
    if (turnLocked_ > 0) --turnLocked_;
  }
  // Also true while the run's global turn lock is held.
  bool TurnLocked() const;

  // --- footprint and neighbourhood, each a new list without squares off the board
  std::vector<world::Square*> CurrentSquares() const;
  std::vector<world::Square*> TopSquares() const;
  std::vector<world::Square*> BottomSquares() const;
  std::vector<world::Square*> RightSquares() const;
  std::vector<world::Square*> LeftSquares() const;
  std::vector<world::Square*> AdjacentSquares() const;
  std::vector<world::Square*> WalkableAdjacentSquares() const;
  std::vector<world::Square*> WalkableAdjacentSquaresForEnormous() const;
  std::vector<world::Square*> DiagonalSquares() const;
  std::vector<world::Square*> DiagonalAndAdjacentSquares() const;
  world::Square* CornerSquare(Direction d) const;

  // The slot this entity fills on its squares: Character, else Loot, Surface, Depositable,
  // else Element.
  Slot BoardSlot() const;
  bool IsEnormous() const;

  // --- movement
  float MoveTime() const;
  // Moves by at most `speed` squares towards the destination along a searched path; false
  // when there is no path.
  bool MoveToSquare(world::Square* destination, int speed);
  // Follows a path whose first square is the start square.
  void FollowPath(const std::vector<world::Square*>& path);

  // --- drawing
  // Sets the main sprite's order; every other renderer of the object and its children keeps
  // its offset to it. A lying loot moves to the "Loot" layer.
  void SetSortingLayerOrder(int order);
  int SortingOrder() const;
  const std::string& SortingLayer() const;
  // A loot with no owner that is neither a collectible nor a rune.
  bool IsLyingLoot() const;

  // Empties its slot on every square of its footprint and destroys the object.
  void Destroy();

  template <class T>
  static void describeFields(engine::Fields<T>& f) {
    Entity::describeFields(f);
    f.add("size", &InGameEntity::size)
        .add("isWalkable", &InGameEntity::isWalkable)
        .add("blockView", &InGameEntity::blockView)
        .add("moveTime", &InGameEntity::moveTime);
  }

 protected:
  // Finds the animator and the main sprite renderer on the object.
  void awake() override;
  // A move cut short by deactivation ends where the object stands, so nothing waits on it
  // for ever.
  void onDisable() override;

 private:
  // Each move is told apart by its number, so a move that one of the mover's own move events
  // started takes over from the one that raised the event.
  engine::Routine StepRoutine(unsigned move);
  bool IsCurrentMove(unsigned move) const;
  // Begins the step to the square at moveIndex_; false when that square is gone or the move
  // is over.
  bool BeginStep(unsigned move);
  // Ends the step at moveIndex_; true when the move goes on to the next square, else the
  // move is finished.
  bool EndStep(unsigned move);
  void FinishMove();
  bool MayEnter(world::Square* square) const;
  engine::Vec3 EndPosition(world::Square* target) const;
  world::Square* StepTarget() const;

  std::vector<engine::Handle<world::Square>> movePath_;
  std::size_t moveIndex_ = 0;
  bool moving_ = false;
  unsigned moveCount_ = 0;
  engine::RoutineHandle moveRoutine_;

  engine::Handle<world::Square> currentSquare_;
  bool isAnimated_ = false;
  int turnLocked_ = 0;
  bool animatorHasMoveParameter_ = false;
  engine::Handle<engine::Animator> animator_;
  engine::Handle<engine::SpriteRenderer> spriteRenderer_;
  // The layer and order of an object drawn without a sprite of its own.
  int sortingOrder_ = 0;
  std::string sortingLayer_ = "Default";
};

}  // namespace world
