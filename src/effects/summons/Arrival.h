#pragma once

namespace world {
class InGameEntity;
}

namespace effects {

// A character that appears on its squares without walking there (summoned, teleported).
class Arrival {
 public:
  // Each square it covers is stepped on (a trap there strikes at once), then its move ends.
  static void Arrive(world::InGameEntity& character);
};

}  // namespace effects
