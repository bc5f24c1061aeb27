#pragma once
#include <vector>

namespace world {

class GridWorld;
class InGameEntity;
class Square;

// A greedy best-first search on the four-neighbour grid, guided only by the Manhattan distance
// to the destination: the path found is a path, not always a shortest one. Ties go to the
// square discovered first. The search runs when the object is built; the scratch values live
// on the squares, so only one search at a time may run on a board.
class AStarPath {
 public:
  // From the footprint corner GridWorldHelper::WhereIs names; in grid-check mode characters
  // do not block and breakable elements on a way through count as passable.
  AStarPath(GridWorld& grid, InGameEntity* entity, Square* destination, bool toCheckGrid);

  // From the start square to the destination, describing the moves of the entity's
  // top-left square; empty when the destination was not reached.
  const std::vector<Square*>& Path() const { return path; }
  // When the destination was not reached: the chain to the last square expanded.
  const std::vector<Square*>& UnfinishedPath() const { return unfinishedPath; }

  void SetDestination(Square* newDestination);
  void Clear();
  void ApplyAStarFromSquareToCheckGrid();

 private:
  void Search(bool toCheckGrid);
  void Neighbours(Square* q, bool toCheckGrid, std::vector<Square*>& out) const;
  void ApplyFootprintOffset();

  std::vector<Square*> openList;
  std::vector<Square*> closedList;
  std::vector<Square*> path;
  std::vector<Square*> unfinishedPath;
  std::vector<Square*> neighbours;
  InGameEntity* inGameEntity = nullptr;
  Square* squareRef = nullptr;
  Square* destination = nullptr;
  GridWorld* grid = nullptr;
};

// The same search from a bare square, for no entity.
class AStarPathWithoutEntity {
 public:
  AStarPathWithoutEntity(GridWorld& grid, Square* origin, Square* destination, bool toCheckGrid);
  const std::vector<Square*>& Path() const { return path; }
  const std::vector<Square*>& UnfinishedPath() const { return unfinishedPath; }

 private:
  std::vector<Square*> openList;
  std::vector<Square*> closedList;
  std::vector<Square*> path;
  std::vector<Square*> unfinishedPath;
  std::vector<Square*> neighbours;
  Square* squareRef = nullptr;
  Square* destination = nullptr;
};

}  // namespace world
