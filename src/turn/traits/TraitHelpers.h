#pragma once
#include <string>

namespace engine {
class Object;
}

namespace world {
class InGameEntity;
}

namespace turn {

class GoToGoal;

// What several traits do the same way.
struct TraitHelpers {
  // The board entity of the trait's object.
  static world::InGameEntity* Self(const engine::Object& object);
  // The character's walk goal, added when it has none; the bool tells whether it was added.
  static GoToGoal* WalkGoal(engine::Object& object, bool& added);
  // A white "SpeakBubble" with the icon over the character, shown over the hero too.
  static void SpeakOver(world::InGameEntity* character, const std::string& icon);
};

}  // namespace turn
