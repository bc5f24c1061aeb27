#pragma once
#include <optional>
#include <string>

#include "engine/time/FrameDriver.h"

namespace engine::ui {

// Plays interface trees headless: finds nodes by path, taps them where they are drawn and
// presses the back key, stepping the frames each takes.
class UiHarness {
 public:
  explicit UiHarness(Runtime& runtime) : runtime_(runtime), driver_(runtime, false) {}

  // A node by the names from a root down, joined by "/" ("MenuManager/SimplePopupMenu/Menu").
  Object* find(const std::string& path) const;
  // The centre of a node's rect in window pixels; none when it is under no canvas.
  static std::optional<Vec2> centerOf(const Object& node);
  // A tap at the node's centre, press and release; false (logged) when the node is missing.
  bool tap(const std::string& path);
  void tapAt(Vec2 pixel);
  void pressBack();
  void step(int frames = 1) { driver_.step(frames); }

 private:
  Runtime& runtime_;
  FrameDriver driver_;
};

}  // namespace engine::ui
