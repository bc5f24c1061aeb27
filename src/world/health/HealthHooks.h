#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Vector.h"
#include "world/core/EventArgs.h"

namespace engine {
class Object;
}

namespace world {

class InGameEntity;

struct Rgba32 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

// What health reaches in the layers built on the world: each hook is set by the layer that
// owns the service and stays empty where there is none (plain tests, a scene without it).
struct HealthHooks {
  // The floating-text manager of the interface.
  std::function<void(const std::string& text, engine::Vec3 position, Rgba32 colour, float scale)> showFloatingText;
  // A blow by another object left this one alive (the revenge rule of the turn layer).
  std::function<void(InGameEntity& damaged, InGameEntity& attacker)> survivedBlowFrom;
  // The hero took a blow (the health tutorial prompt while a run is going).
  std::function<void(InGameEntity& hero)> heroTookDamage;

  static HealthHooks& instance();
};

// True when the object carries a component registered under that class name.
bool HasComponentOfClass(const engine::Object& object, const std::string& className);

}  // namespace world
