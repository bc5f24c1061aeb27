#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/ObjectRef.h"
#include "engine/objects/Signal.h"

namespace interface {

// A bar of the hero's points (health, mana): a filled image and a "points/maximum" text,
// set by a notification of the points and their maximum while the bar is enabled.
class PointsBar : public engine::Component {
 public:
  // The share of the bar filled: empty for a maximum of 0 or below, never past either end.
  static float Fill(int points, int maximum);
  void Show(int points, int maximum);

 protected:
  PointsBar(engine::Signal<int, int>& notification) : notification_(notification) {}
  void onEnable() override;
  void onDisable() override;

  engine::ObjectRef bar, barText;

 private:
  engine::Signal<int, int>& notification_;
  engine::ScopedConnection<int, int> connection_;
};

}  // namespace interface
