#pragma once
#include <string>
#include <vector>

namespace engine {
class Component;
}
namespace world {
class InGameEntity;
}

namespace loot {

// What the stat modifiers share: who wears them, and how their texts read.
class ModifierHelper {
 public:
  // The owner of the loot the component sits on; none while it lies or on a character.
  static world::InGameEntity* Owner(const engine::Component& component);
  // Tells the owner's interface that a shown maximum changed.
  static void UpdateOwnerUI(const engine::Component& component);
  // A number as a rune preview shows it: green.
  static std::string Green(int value);
  // Whether an element or a character with one of those ids stands on a square beside the
  // bearer (no diagonals).
  static bool StandsNextTo(const world::InGameEntity& bearer, const std::vector<std::string>& ids);
};

}  // namespace loot
