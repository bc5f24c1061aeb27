#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/time/Ease.h"
#include "engine/objects/Handle.h"
#include "engine/base/Vector.h"

namespace engine {

class Object;

using TweenId = std::uint64_t;

enum class TweenProperty { LocalPosition, WorldPosition, LocalScale, Value };

// Move and scale tweens on objects, advanced on scaled game time after the routines of each
// frame. A tween whose object is destroyed stops quietly, without its completion.
class Tweens {
 public:
  class Builder {
   public:
    Builder(Tweens& tweens, TweenId id) : tweens_(tweens), id_(id) {}
    Builder& ease(Ease ease);
    Builder& onComplete(std::function<void()> callback);
    TweenId id() const { return id_; }

   private:
    Tweens& tweens_;
    TweenId id_;
  };

  Builder moveLocal(Object& object, Vec3 to, float duration);
  Builder moveWorld(Object& object, Vec3 to, float duration);
  Builder scale(Object& object, Vec3 to, float duration);
  // Swings the scale by up to `amount` about its current value, ending where it started.
  Builder punchScale(Object& object, Vec3 amount, float duration);
  // Any other value of an object (an interface node's anchored position): `apply` gets the
  // value of each step. It stops with the object, as the others do.
  Builder tweenValue(Object& object, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> apply);

  bool isTweening(const Object& object) const;
  void cancelAll(const Object& object);
  void cancel(TweenId id);
  void advance(float deltaTime);
  // Advancing by `deltaTime` would only move and scale objects: no tween sets a value through a
  // callback of its own, and none ends (so no completion runs).
  bool onlyMovesThatGoOn(float deltaTime) const;
  void clear() { tweens_.clear(); }
  std::size_t count() const { return tweens_.size(); }

 private:
  struct Tween {
    TweenId id = 0;
    Handle<Object> target;
    TweenProperty property = TweenProperty::LocalPosition;
    Vec3 from, to;
    float duration = 0, elapsed = 0;
    Ease ease = Ease::Linear;
    std::function<void()> onComplete;
    std::function<void(Vec3)> applyValue;
    bool cancelled = false;
  };
  Builder add(Object& object, TweenProperty property, Vec3 from, Vec3 to, float duration, Ease ease);
  Tween* find(TweenId id);
  static void apply(Object& object, const Tween& tween, Vec3 value);

  std::vector<Tween> tweens_;
  TweenId lastId_ = 0;
};

}  // namespace engine
