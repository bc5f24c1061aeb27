#pragma once
#include <string>

#include "world/registry/PrefabsManager.h"

namespace engine {
class Object;
}

namespace world {

class Square;

// The board the player sees is the one the hero stands on: effects elsewhere (a parallel
// world, the fading old board) are not shown. No hero or no square means not on it.
bool IsOnHeroBoard(const Square* square);
// The object's board entity stands on the hero's board.
bool StandsOnHeroBoard(const engine::Object* object);

// The template of a configured registry entry; none (logged) when the path names nothing.
TemplatePtr loadConfiguredTemplate(const std::string& path, const std::string& id);

}  // namespace world
