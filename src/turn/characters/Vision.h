#pragma once
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Handle.h"
#include "world/core/GameComponent.h"

namespace world {
class InGameEntity;
class Square;
}  // namespace world

namespace turn {

// A character's eyes: it sees what stands around it, diagonals included, and what lies along
// its rows and columns up to the first thing that blocks the view.
class Vision : public world::GameComponent {
 public:
  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;

  bool See();
  bool SeeSquare();
  // The square where the last test saw its target, none when it saw nothing.
  world::Square* TargetSquareVisible() const { return targetSquareVisible_.get(); }

  // The viewer's own squares, then its straight lines of sight: up, down, right, left.
  static std::vector<world::Square*> SightLine(const world::InGameEntity& viewer);

  static void describeFields(engine::Fields<Vision>&) {}

 private:
  std::vector<world::Square*> NearSquares() const;

  engine::Handle<world::InGameEntity> goalActor_;
  engine::Handle<world::InGameEntity> targetActor_;
  engine::Handle<world::Square> targetSquare_;
  engine::Handle<world::Square> targetSquareVisible_;
};

}  // namespace turn
