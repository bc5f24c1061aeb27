/*
 * Turns queued finger, mouse and back events into the state the game reads during a frame. The
 * queue functions only record; beginFrame() first ages the last frame's state, then replays the
 * queue in order through applyFinger() and applyMouse(). An event they refuse stays queued for the
 * next frame. Everything lives in one static State without locking, so calls must not overlap
 * between threads.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <set>

namespace engine {

namespace {

constexpr int kMouseSource = -1;  // fingers have ids of 0 and above

struct Queued {
  int source;
  Vec2 position;
  Input::Event event;
};

struct State {
  std::vector<Touch> fingers;
  std::vector<Touch> visible;
  std::vector<Queued> pending;
  bool multiTouch = true;
  bool mouseHeld = false, mouseDown = false, mouseUp = false;
  Vec2 mousePosition;
  bool back = false, backQueued = false;
};

State& state() {
  static State s;
  return s;
}

// touches() returns this copy, so it must be rebuilt after the fingers or the setting change.
// Fingers past the first stay tracked while multi-touch is off and show up again once it is on.
void refreshVisible() {
  State& s = state();
  s.visible = s.fingers;
  if (!s.multiTouch && s.visible.size() > 1) s.visible.resize(1);
}

Touch* findFinger(int id) {
  for (Touch& t : state().fingers)
    if (t.fingerId == id) return &t;
  return nullptr;
}

// Applies one event; false when it must wait for the next frame because its source already
// changed phase in this one.
bool applyFinger(const Queued& q, std::set<int>& changed) {
  Touch* touch = findFinger(q.source);
  switch (q.event) {
    case Input::Event::Down:
      if (changed.count(q.source)) return false;
      // A press for a finger still listed restarts that touch, so an id never appears twice.
      if (touch) {
        touch->position = q.position;
        touch->phase = TouchPhase::Began;
      } else {
        state().fingers.push_back({q.source, q.position, TouchPhase::Began});
      }
      changed.insert(q.source);
      return true;
    case Input::Event::Move:
      // Without a touch there is nothing to move; true drops the event instead of holding up the
      // queue.
      if (!touch) return true;
      touch->position = q.position;
      // A move in the frame of the press changes only the position, so the game still sees Began.
      if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
      return true;
    case Input::Event::Up:
    case Input::Event::Cancel:
      if (!touch) return true;
      if (changed.count(q.source)) return false;
      touch->position = q.position;
      touch->phase = q.event == Input::Event::Up ? TouchPhase::Ended : TouchPhase::Canceled;
      changed.insert(q.source);
      return true;
  }
  return true;
}

// Works like applyFinger(), with false putting the event off. A second press while held, or a
// release while not held, is dropped without touching the position or counting as a change.
bool applyMouse(const Queued& q, std::set<int>& changed) {
  State& s = state();
  switch (q.event) {
    case Input::Event::Down:
      if (changed.count(kMouseSource)) return false;
      if (s.mouseHeld) return true;
      s.mouseHeld = s.mouseDown = true;
      break;
    case Input::Event::Move: break;
    case Input::Event::Up:
    case Input::Event::Cancel:
      if (changed.count(kMouseSource)) return false;
      if (!s.mouseHeld) return true;
      s.mouseHeld = false;
      s.mouseUp = true;
      break;
  }
  s.mousePosition = q.position;
  if (q.event != Input::Event::Move) changed.insert(kMouseSource);
  return true;
}

}  // namespace

const std::vector<Touch>& Input::touches() { return state().visible; }
bool Input::mouseButtonDown() { return state().mouseDown; }
bool Input::mouseButton() { return state().mouseHeld; }
bool Input::mouseButtonUp() { return state().mouseUp; }
Vec2 Input::mousePosition() { return state().mousePosition; }
bool Input::backPressed() { return state().back; }

void Input::setMultiTouchEnabled(bool enabled) {
  state().multiTouch = enabled;
  refreshVisible();
}
bool Input::multiTouchEnabled() { return state().multiTouch; }

void Input::queueFinger(int fingerId, Vec2 position, Event event) {
  // Negative ids become 0, since -1 would pass for the mouse.
  state().pending.push_back({std::max(fingerId, 0), position, event});
}
void Input::queueMouse(Vec2 position, Event event) { state().pending.push_back({kMouseSource, position, event}); }
void Input::queueBack() { state().backQueued = true; }

void Input::tap(Vec2 position) {
  queueMouse(position, Event::Down);
  queueMouse(position, Event::Up);
}

bool Input::hasPending() { return !state().pending.empty() || state().backQueued; }

// A finger that ended and mouseUp both last until the next beginFrame(), so the frame of a release
// is not still.
bool Input::isStill() {
  const State& s = state();
  return !hasPending() && s.fingers.empty() && !s.mouseHeld && !s.mouseDown && !s.mouseUp && !s.back;
}

void Input::beginFrame() {
  State& s = state();
  // Ended touches go before the phases are reset, because the reset would erase the mark that
  // tells them apart.
  std::erase_if(s.fingers, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : s.fingers) t.phase = TouchPhase::Stationary;
  s.mouseDown = s.mouseUp = false;
  s.back = s.backQueued;
  s.backQueued = false;

  std::vector<Queued> later;
  // For a tap(), Down puts the mouse in `changed`, so Up is refused and moves to `later`; the next
  // frame starts with empty sets and applies it.
  std::set<int> changed, deferred;
  for (const Queued& q : s.pending) {
    // Once one event of a source waits, the later ones wait behind it.
    bool applied = !deferred.count(q.source) &&
                   (q.source == kMouseSource ? applyMouse(q, changed) : applyFinger(q, changed));
    if (!applied) {
      deferred.insert(q.source);
      later.push_back(q);
    }
  }
  s.pending = std::move(later);
  refreshVisible();
}

void Input::reset() { state() = State{}; }

}  // namespace engine
