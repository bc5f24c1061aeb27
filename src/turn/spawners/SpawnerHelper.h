#pragma once
#include <string>
#include <vector>

namespace world {
class InGameEntity;
class Square;
}  // namespace world

namespace turn {

// What every spawner does with a newcomer: spawn it through the characters' registry (which
// places it and adds it to the turn order), improve it, and let it arrive on its squares.
class SpawnerHelper {
 public:
  // The new character, or none when the id is unknown or the placement failed (footprint off
  // the board): then nothing is improved or stepped on.
  static world::InGameEntity* Release(const std::string& id, world::Square* square);
  // The two steps after a successful spawn, for a spawner that acts between them.
  static void Improve(world::InGameEntity& character);
  // Surfaces feel the newcomer's feet and it picks up what lies where it stands.
  static void Arrive(world::InGameEntity& character);
  // One entry drawn uniformly with the engine's source; "" (no draw) for an empty list.
  static std::string DrawId(const std::vector<std::string>& ids);
  // One square drawn uniformly with the engine's source; none (no draw) for an empty list.
  static world::Square* DrawSquare(const std::vector<world::Square*>& squares);
};

}  // namespace turn
