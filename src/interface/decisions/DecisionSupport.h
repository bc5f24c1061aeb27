#pragma once
#include <functional>
#include <string>

#include "engine/sound/SoundLibrary.h"

namespace engine {
class Object;
}
namespace world {
class InGameEntity;
}

namespace interface {

// What the three decision screens share.
namespace decisions {

// Plays the clip once on the effects source; nothing without a clip or a sound manager.
void playOnce(const engine::ClipRef& clip);

// The hero of the run, or null outside a game.
world::InGameEntity* hero();

// Calls the handler when the button at the path under the screen is pressed; false (logged)
// when the screen's template has no button there.
bool onPress(engine::Object& screen, const std::string& path, std::function<void()> handler);

}  // namespace decisions

}  // namespace interface
