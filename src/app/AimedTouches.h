#pragma once
#include <string>

namespace engine {
class Object;
}
namespace world {
class InGameEntity;
class Square;
}  // namespace world

namespace app {

// Shoots as a person would: taps a shown aimed-action button (the second tray's lone button,
// or the spell button with its one spell), reads which squares the board marks, taps a
// monster's square among them and confirms, or cancels when none holds a monster. A button
// that led nowhere is not tapped again until the hero acted.
class AimedTouches {
 public:
  // Queues the next tap of an aim; false when there is nothing to aim with or at.
  bool touch(const world::InGameEntity& hero);
  // Whether anything answered the last tap of the hero.
  void heard(bool answered);

 private:
  bool touchSelection(const world::InGameEntity& hero);
  engine::Object* untriedButton() const;

  std::string tried_;  // the buttons tapped since the hero last acted, by name
  bool aimed_ = false;  // a square was tapped in the selection now shown
};

// Monsters look like monsters: people are spared.
bool isMonster(const world::InGameEntity* character);

// The monster's square the board marks as in reach of the selection shown; none when none is.
world::Square* markedMonsterSquare(const world::InGameEntity& hero);

}  // namespace app
