#pragma once
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Handle.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class Runtime;
}

namespace engine::ui {

class Graphic;

// Sends the pointer to the interface: the first finger, else the mouse. A press picks the
// frontmost graphic under it that stops taps (highest draw order first, then what is drawn
// last); the tap is a click on release over the same handler, unless it became a drag first.
// The board reads the same touches on its own; colliders tagged "NoClickZone" keep them off
// the board where the interface needs them.
class EventSystem : public Component {
 public:
  float dragThreshold = 10;  // window pixels the pointer moves before a press becomes a drag

  // Every graphic under a window point that stops taps, frontmost first.
  static std::vector<Graphic*> raycastAll(const Runtime& runtime, Vec2 pixel);
  static Graphic* raycast(const Runtime& runtime, Vec2 pixel);
  // The nearest component above a graphic (its own object first) that handles clicks, or drags.
  static Component* clickHandlerOf(const Graphic& graphic);
  static Component* dragHandlerOf(const Graphic& graphic);

  bool isAtRest() const override;

  static void describeFields(Fields<EventSystem>& f) { f.add("dragThreshold", &EventSystem::dragThreshold); }

 protected:
  void update() override;

 private:
  enum class Phase { None, Down, Held, Up };
  struct Pointer {
    Phase phase = Phase::None;
    Vec2 position;
  };
  static Pointer readPointer();
  void press(Vec2 position);
  void move(Vec2 position);
  void release(Vec2 position);
  // Ends a press without a click; a drag under way ends.
  void cancel();

  Handle<Component> clickTarget_;
  Handle<Component> dragTarget_;
  Vec2 pressPosition_;
  Vec2 lastPosition_;
  bool pressing_ = false;
  bool dragging_ = false;
};

}  // namespace engine::ui
