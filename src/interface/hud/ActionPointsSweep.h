#pragma once
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Object.h"
#include "engine/objects/ObjectRef.h"
#include "engine/objects/Signal.h"
#include "engine/time/Routine.h"

namespace interface {

// The hero's action points as a row of pictures, one per point: on each change they switch
// on or off one after the other, 0.15 s apart from the first, a new change restarting the
// sweep with the newer points. More points than pictures light them all.
class ActionPointsSweep : public engine::Component {
 public:
  static constexpr double kDelay = 0.15;

  // One per action point, each with a picture and, optionally, an animator with the bool
  // "Displayed".
  std::vector<engine::ObjectRef> actionPointTriangles;

  template <class T>
  static void describeFields(engine::Fields<T>& f) {
    f.add("actionPointTriangles", &ActionPointsSweep::actionPointTriangles);
  }

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void Restart();

  // The hero's current action points.
  virtual int HeroActionPoints() const = 0;
  // The alpha of a triangle's picture; below 0 when it has none.
  virtual float PictureAlpha(const engine::Object& triangle) const = 0;
  virtual void SetPictureAlpha(engine::Object& triangle, float alpha) = 0;

 private:
  engine::Routine Sweep();
  void SetDisplayed(engine::Object& triangle, bool displayed);
  bool IsDisplayed(const engine::Object& triangle) const { return PictureAlpha(triangle) > 0; }

  engine::RoutineHandle sweep_;
  engine::ScopedConnection<> gained_, used_, lost_;
};

// The sweep over triangles whose picture is a `Picture` (a board sprite, an interface image).
template <class Picture>
class ActionPointsPictures : public ActionPointsSweep {
 protected:
  float PictureAlpha(const engine::Object& triangle) const override {
    auto* picture = triangle.getComponent<Picture>();
    return picture ? picture->color.a : -1;
  }
  void SetPictureAlpha(engine::Object& triangle, float alpha) override {
    if (auto* picture = triangle.getComponent<Picture>()) picture->color.a = alpha;
  }
};

}  // namespace interface
