#pragma once
#include <string>
#include <vector>

namespace world {

class GridWorld;
class SeededRandom;
class Square;

// The road squares between the portals of a board: each portal's front square (below it,
// else right, else left) is joined by a path to the front of another portal drawn on the
// level-generation source; the paths' squares in order, each once.
std::vector<Square*> PortalRoadSquares(GridWorld& grid);

// Whether the square's element keeps its own ground (it carries a SpecificGroundGenerator).
bool KeepsItsGround(const Square& square);
// One sprite of the list, drawn with Next(0, count); "" (logged) for an empty list.
std::string DrawRoadSprite(const std::vector<std::string>& sprites, const char* listName);
// The sprite of the square's ground becomes that one.
void SetGroundSprite(Square& square, const std::string& sprite);

}  // namespace world
