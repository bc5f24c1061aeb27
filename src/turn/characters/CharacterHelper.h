#pragma once

namespace world {
class InGameEntity;
}

namespace turn {

class CharacterHelper {
 public:
  // Improves a new character to the bosses beaten so far plus a draw from -2 to 1.
  static void ImproveCharacter(world::InGameEntity* character);
  // Whether the actor fights the target: never a friend; else a target of its kill goal, or a
  // kind of character (human, creature) that goal attacks.
  static bool IsEnemy(const world::InGameEntity* actor, const world::InGameEntity* target);
};

}  // namespace turn
