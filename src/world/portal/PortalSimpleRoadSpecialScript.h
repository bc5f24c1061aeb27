#pragma once
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "world/level/LevelSpecialScript.h"

namespace world {

class Square;

// Roads between the board's portals, every road square with a sprite of one list.
class PortalSimpleRoadSpecialScript : public LevelSpecialScript {
 public:
  std::vector<std::string> grounds;

  void Execute(GridWorld& gridWorld) override;
  void ApplySprite(const std::vector<Square*>& road, Square& square);

  static void describeFields(engine::Fields<PortalSimpleRoadSpecialScript>& f) {
    f.add("grounds", &PortalSimpleRoadSpecialScript::grounds);
  }
};

}  // namespace world
