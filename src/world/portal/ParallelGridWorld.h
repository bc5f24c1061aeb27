#pragma once
#include <string>
#include <vector>

#include "engine/objects/Handle.h"
#include "world/board/GridWorld.h"
#include "world/board/Square.h"
#include "world/level/LevelTemplate.h"

namespace world {

// The small board behind a portal: every row is its own (none comes from a previous stage),
// its tokens cover all its squares, and it has no bottom row to make and no repair.
class ParallelGridWorld : public GridWorld {
 public:
  // Worlds inside worlds end here: a portal in a world this deep opens nothing.
  static constexpr int kMaxDepth = 3;

  void GenerateSquares(const std::string& environment) override;
  // Tokens over every square, then the alterations unless the stage is a boss or award stage.
  void GenerateWorld(Level* level, const std::vector<std::string>& elements) override;

  // 1 for a world behind a portal of the stage's board, one more per world it lies in.
  int Depth() const { return depth_; }
  void SetDepth(int depth) { depth_ = depth; }
  // The level template it was drawn from and the square of the portal that leads in.
  const LevelTemplatePtr& DrawnFrom() const { return drawnFrom_; }
  world::Square* PortalSquare() const { return portalSquare_.get(); }
  void SetOrigin(LevelTemplatePtr drawnFrom, world::Square* portalSquare) {
    drawnFrom_ = std::move(drawnFrom);
    portalSquare_ = portalSquare;
  }

 private:
  int depth_ = 1;
  LevelTemplatePtr drawnFrom_;
  engine::Handle<world::Square> portalSquare_;
};

// How deep the board lies: 0 for a stage's board, a world's depth otherwise.
int BoardDepth(const GridWorld* grid);

}  // namespace world
