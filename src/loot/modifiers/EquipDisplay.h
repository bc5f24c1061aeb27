#pragma once
#include <string>

namespace engine {
class Component;
}
namespace world {
class EventArgs;
}

namespace loot {

// The equip display of a maximum raiser: when the loot being put on is the component's own,
// the animation plays above it, on the owner, and the owner's interface shows the new value.
class EquipDisplay {
 public:
  static void Show(const engine::Component& modifier, world::EventArgs* args, const std::string& animation);
};

}  // namespace loot
