#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Vector.h"
#include "world/core/EventArgs.h"

namespace engine {
class Object;
}

namespace world {

class Entity;

struct Rgba32 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

// What health reaches in the layers built on the world: each hook is set by the layer that
// owns the service and stays empty where there is none (plain tests, a scene without it).
struct HealthHooks {
  // The floating-text manager of the interface.
  std::function<void(const std::string& text, engine::Vec3 position, Rgba32 colour, float scale)> showFloatingText;
  // Colours the object's sprite (the hit flash); withHead also reaches a child named "Head"
  // when the object has no sprite of its own.
  std::function<void(engine::Object& object, float r, float g, float b, float a, bool withHead)> tintSprite;
  // Fires an event on every computer character; empty while there is no characters' manager.
  std::function<void(const std::string& eventId, EventArgs& args)> dispatchToComputerCharacters;
  // A blow by another object left this one alive (the revenge rule of the turn layer).
  std::function<void(Entity& damaged, Entity& attacker)> survivedBlowFrom;
  // The hero took a blow (the health tutorial prompt while a run is going).
  std::function<void(Entity& hero)> heroTookDamage;

  static HealthHooks& instance();
};

// True when the object carries a component registered under that class name.
bool HasComponentOfClass(const engine::Object& object, const std::string& className);

}  // namespace world
