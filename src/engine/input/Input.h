#pragma once
#include <vector>

#include "engine/base/Vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Positions are window pixels, origin at the top left, y going down (Camera::screenToWorld
// turns them into world points).
struct Touch {
  int fingerId = 0;
  Vec2 position;
  TouchPhase phase = TouchPhase::Began;
};

// What the player did, as the game reads it during a frame: the fingers on the screen by
// phase, the left mouse button (the game's finger 10) and the back key (Escape).
//
// Back ends queue what happens (the SDL window from its events, headless runs from scripts);
// when a frame begins (Runtime::step) the queue becomes that frame's state. A finger or the
// button changes phase at most once a frame: a press and release queued together show as a
// press in one frame and a release in the next, so no tap is ever lost. A finger that does not
// move is Stationary; an Ended or Canceled touch is gone the frame after.
class Input {
 public:
  static constexpr int kMouseFingerId = 10;

  // --- this frame
  // The fingers, in the order they went down; only the first while multi-touch is off.
  static const std::vector<Touch>& touches();
  static int touchCount() { return static_cast<int>(touches().size()); }
  static bool mouseButtonDown();  // went down this frame
  static bool mouseButton();      // held, the frame it went down included
  static bool mouseButtonUp();    // went up this frame
  static Vec2 mousePosition();
  static bool backPressed();

  static void setMultiTouchEnabled(bool enabled);
  static bool multiTouchEnabled();

  // --- for back ends and scripts
  enum class Event { Down, Move, Up, Cancel };
  static void queueFinger(int fingerId, Vec2 position, Event event);
  static void queueMouse(Vec2 position, Event event);
  static void queueBack();
  // A mouse click at a window point: the button goes down next frame and up the frame after.
  static void tap(Vec2 position);
  // Something is queued for the next frame.
  static bool hasPending();
  // Nothing touched, held, pressed or queued: frames read no input.
  static bool isStill();

  // Makes the queue the new frame's state (Runtime::step calls it first thing).
  static void beginFrame();
  // Forgets every touch, press and queued event; multi-touch back on.
  static void reset();
};

}  // namespace engine
