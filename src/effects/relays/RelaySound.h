#pragma once

namespace engine {
class Object;
struct ClipRef;
}  // namespace engine
namespace world {
class Square;
}

namespace effects {

// Where a relay's sound comes from, and whether it is heard.
class RelaySound {
 public:
  // A carried loot sounds from its carrier's square, anything else from its own square.
  static world::Square* SoundSquare(const engine::Object& object);
  // Plays the clip at a pitch drawn from the sound manager's range, when the object sounds
  // from the hero's board.
  static void Play(const engine::Object& object, const engine::ClipRef& clip);
};

}  // namespace effects
