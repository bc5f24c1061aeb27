#pragma once
#include <string>

#include "engine/base/Vector.h"

namespace engine {
class Object;
}
namespace world {
class InGameEntity;
}
namespace interface {
template <class T>
class Menu;
}

namespace app {

// How the bot plays the hero's actions: the touches it makes, and what it makes of the answers.
class BotStyle {
 public:
  virtual ~BotStyle() = default;
  // A run is about to begin.
  virtual void beginRun() {}
  // Presses something that needs no touch; true when it did (the hero's action is then under way).
  virtual bool pressButton() { return false; }
  // Queues a tap for the hero's next action; answers the way it asks him to act ("ActionUp", ...),
  // or "" when it asks for none.
  virtual std::string touch(world::InGameEntity& hero) = 0;
  // Whether anything answered the last tap.
  virtual void heard(bool /*answered*/) {}
  // A screen is open: queues a tap on it and answers true, or false to have it closed.
  virtual bool touchScreen() { return false; }
  // Taps an answer on a screen that asks a question (the loot choice, the rune, the door);
  // false for any other screen, which the back key closes. Any shown button will do here.
  virtual bool answerScreen(interface::Menu<void>& screen);
};

// Whether the screen asks the hero something and ignores the back key.
bool asksAQuestion(const interface::Menu<void>& screen);

// Taps a shown, pressable button of the screen, drawn from the engine's seeded source; false
// when it shows none.
bool tapAnyButton(const interface::Menu<void>& screen);

// Taps the button at the path under the screen; false when it is not shown.
bool tapScreenButton(const interface::Menu<void>& screen, const std::string& path);

// Taps the board at a world point; answers the way it asks the hero to act, "" on a no-click zone.
std::string tapBoard(const world::InGameEntity& hero, engine::Vec3 target);

// Taps an interface button where it is drawn; false when it is not shown.
bool tapButton(engine::Object* button);

// Taps the heads-up display's pass button where it is drawn; false when none is shown.
bool tapPassButton();

}  // namespace app
