#pragma once
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "world/level/LevelSpecialScript.h"

namespace world {

class Square;

// Roads between the board's portals whose pieces join up: each road square takes a sprite of
// the list its road neighbours call for (straight pieces, corners, borders).
class PortalRoadSpecialScript : public LevelSpecialScript {
 public:
  using Sprites = std::vector<std::string>;
  Sprites rightBorderGrounds, bottomBorderGrounds, leftBorderGrounds, topBorderGrounds;
  Sprites topRightBorderGrounds, topLeftBorderGrounds, bottomRightBorderGrounds, bottomLeftBorderGrounds;
  Sprites noBorderGrounds, leftAndRightBorderGrounds, topAndBottomBorderGrounds;
  Sprites topRightAngleBorderGrounds, topLeftAngleBorderGrounds, bottomRightAngleBorderGrounds,
      bottomLeftAngleBorderGrounds;
  Sprites rightBorderTwoAnglesGrounds, bottomBorderTwoAnglesGrounds, leftBorderTwoAnglesGrounds,
      topBorderTwoAnglesGrounds;

  // The list a road square takes, by which of its neighbours are road too.
  struct Neighbours {
    bool right, left, above, below;
    bool aboveRight, belowRight, aboveLeft, belowLeft;
  };
  static Sprites PortalRoadSpecialScript::*ListFor(const Neighbours& road);
  static const char* NameOf(Sprites PortalRoadSpecialScript::*list);

  void Execute(GridWorld& gridWorld) override;
  void ApplySprite(const std::vector<Square*>& road, Square& square);

  static void describeFields(engine::Fields<PortalRoadSpecialScript>& f);
};

}  // namespace world
