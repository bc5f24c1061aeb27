/*
 * Turns the hero's action-point signals into a staggered update of the pictures. While enabled, a
 * gain, use or loss calls Restart, which replaces the running Sweep; Sweep asks the subclass for
 * the points and changes pictures through its alpha methods.
 */
#include "interface/hud/ActionPointsSweep.h"

#include "engine/drawing/Animator.h"
#include "turn/characters/Hero.h"

namespace interface {

namespace {
const char* const kDisplayed = "Displayed";
}

// Every picture starts hidden; the sweep shows it.
void ActionPointsSweep::awake() {
  for (const auto& triangle : actionPointTriangles)
    if (engine::Object* o = triangle.get()) SetPictureAlpha(*o, 0);
}

void ActionPointsSweep::onEnable() {
  gained_ = {turn::Hero::OnActionPointsGained, [this] { Restart(); }};
  used_ = {turn::Hero::OnActionPointsUsed, [this] { Restart(); }};
  lost_ = {turn::Hero::OnActionPointsLost, [this] { Restart(); }};
}

void ActionPointsSweep::onDisable() {
  gained_.reset();
  used_.reset();
  lost_.reset();
}

void ActionPointsSweep::Restart() {
  // Two sweeps at once could set the same pictures from different point counts.
  stopRoutine(sweep_);
  sweep_ = startRoutine(Sweep());
}

engine::Routine ActionPointsSweep::Sweep() {
  // Read once per sweep. With 2 points and 4 pictures, indexes 0 and 1 show while 2 and 3 hide.
  const int points = HeroActionPoints();
  for (int i = 0; i < static_cast<int>(actionPointTriangles.size()); ++i) {
    if (engine::Object* triangle = actionPointTriangles[static_cast<std::size_t>(i)].get()) {
      if (i >= points) SetDisplayed(*triangle, false);
      else if (!IsDisplayed(*triangle)) SetDisplayed(*triangle, true);
    }
    // Waits even after an unchanged or missing picture, so each index keeps its time slot.
    co_await engine::WaitSeconds{kDelay};
  }
}

// The animator only bends the picture, so the picture's alpha is set here as well.
void ActionPointsSweep::SetDisplayed(engine::Object& triangle, bool displayed) {
  if (auto* animator = triangle.getComponent<engine::Animator>(); animator && animator->hasParameter(kDisplayed))
    animator->setBool(kDisplayed, displayed);
  SetPictureAlpha(triangle, displayed ? 1.0f : 0.0f);
}

}  // namespace interface
