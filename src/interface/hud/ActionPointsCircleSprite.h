#pragma once
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/ObjectRef.h"
#include "engine/time/Routine.h"
#include "engine/objects/Signal.h"

namespace interface {

// The hero's action points on the board: one picture per point, switched on and off one
// after the other whenever his points change.
class ActionPointsCircleSprite : public engine::Component {
 public:
  // One per action point, each with a picture and, optionally, an animator with the bool
  // "Displayed".
  std::vector<engine::ObjectRef> actionPointTriangles;

  static void describeFields(engine::Fields<ActionPointsCircleSprite>& f) {
    f.add("actionPointTriangles", &ActionPointsCircleSprite::actionPointTriangles);
  }

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  static constexpr double kDelay = 0.15;

  void Restart();
  engine::Routine Sweep();
  int HeroActionPoints() const;
  void SetDisplayed(engine::Object& triangle, bool displayed);
  static bool IsDisplayed(const engine::Object& triangle);

  engine::RoutineHandle sweep_;
  engine::ScopedConnection<> gained_, used_, lost_;
};

}  // namespace interface
