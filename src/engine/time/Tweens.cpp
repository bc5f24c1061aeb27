/*
 * Animates object positions, scales and custom values over time. Starting a tween appends an entry
 * with its end points, and advance() moves each entry on, applies the eased value and collects the
 * callbacks of those that end. Cancelling just marks an entry; advance() removes the marked ones
 * at its end, so positions in the list stay put during its loop. Builders hold an id instead of a
 * pointer because the list may reallocate.
 */
#include "engine/time/Tweens.h"

#include <algorithm>

#include "engine/objects/Object.h"

namespace engine {

Tweens::Builder& Tweens::Builder::ease(Ease ease) {
  // Once the tween has ended and been removed, find() gives null and the setting is ignored.
  if (auto* t = tweens_.find(id_)) t->ease = ease;
  return *this;
}

Tweens::Builder& Tweens::Builder::onComplete(std::function<void()> callback) {
  // Replaces an earlier callback; a tween has room for one.
  if (auto* t = tweens_.find(id_)) t->onComplete = std::move(callback);
  return *this;
}

Tweens::Builder Tweens::add(Object& object, TweenProperty property, Vec3 from, Vec3 to,
                            float duration, Ease ease) {
  Tween tween;
  tween.id = ++lastId_;
  tween.target = Handle<Object>(&object);
  tween.property = property;
  tween.from = from;
  tween.to = to;
  tween.duration = duration;
  tween.ease = ease;
  tweens_.push_back(std::move(tween));
  return Builder(*this, lastId_);
}

Tweens::Builder Tweens::moveLocal(Object& object, Vec3 to, float duration) {
  // The starting point is read now, not on the first advance, so a later change to the position is
  // overwritten by the tween.
  return add(object, TweenProperty::LocalPosition, object.localPosition, to, duration, Ease::Linear);
}

Tweens::Builder Tweens::moveWorld(Object& object, Vec3 to, float duration) {
  return add(object, TweenProperty::WorldPosition, object.worldPosition(), to, duration, Ease::Linear);
}

Tweens::Builder Tweens::scale(Object& object, Vec3 to, float duration) {
  return add(object, TweenProperty::LocalScale, object.localScale, to, duration, Ease::Linear);
}

Tweens::Builder Tweens::punchScale(Object& object, Vec3 amount, float duration) {
  Vec3 start = object.localScale;
  // The Punch curve ends at 0, so the last step lerps back to start. With a scale of 1 and an
  // amount of 0.2, the scale reaches 1.2 where the curve is 1 and finishes at 1.
  return add(object, TweenProperty::LocalScale, start, start + amount, duration, Ease::Punch);
}

Tweens::Builder Tweens::tweenValue(Object& object, Vec3 from, Vec3 to, float duration,
                                   std::function<void(Vec3)> apply) {
  Builder made = add(object, TweenProperty::Value, from, to, duration, Ease::Linear);
  // add() has just appended this tween, so it is the last entry.
  tweens_.back().applyValue = std::move(apply);
  return made;
}

bool Tweens::isTweening(const Object& object) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& t) {
    return !t.cancelled && t.target.get() == &object;
  });
}

void Tweens::cancelAll(const Object& object) {
  // No completion runs for a cancelled tween, and count() includes it until the next advance().
  for (auto& t : tweens_)
    if (t.target.get() == &object) t.cancelled = true;
}

void Tweens::cancel(TweenId id) {
  if (auto* t = find(id)) t->cancelled = true;
}

// The pointer holds just until the list next changes, so callers use it at once and do not keep
// it.
Tweens::Tween* Tweens::find(TweenId id) {
  for (auto& t : tweens_)
    if (t.id == id) return &t;
  return nullptr;
}

void Tweens::apply(Object& object, const Tween& tween, Vec3 value) {
  switch (tween.property) {
    case TweenProperty::LocalPosition: object.localPosition = value; break;
    case TweenProperty::WorldPosition: object.setWorldPosition(value); break;
    case TweenProperty::LocalScale: object.localScale = value; break;
    case TweenProperty::Value:
      if (tween.applyValue) tween.applyValue(value);
      break;
  }
}

bool Tweens::onlyMovesThatGoOn(float deltaTime) const {
  return std::none_of(tweens_.begin(), tweens_.end(), [deltaTime](const Tween& t) {
    if (t.cancelled || !t.target) return false;  // dropped quietly
    const float elapsed = t.elapsed + deltaTime;  // the sum advance() makes
    // A tween of duration 0.5 with 0.25 elapsed would end on a step of 0.25, since 0.5 / 0.5
    // reaches 1, and so makes the answer false.
    return t.property == TweenProperty::Value || t.duration <= 0 || elapsed / t.duration >= 1.0f;
  });
}

void Tweens::advance(float deltaTime) {
  // Completions may start new tweens; those begin advancing next frame.
  std::vector<std::function<void()>> completions;
  // Fixed before the loop, so tweens added by a value's setter wait for the next call.
  const std::size_t existing = tweens_.size();
  for (std::size_t i = 0; i < existing; ++i) {
    Tween& t = tweens_[i];
    Object* target = t.target.get();
    if (t.cancelled || !target) {
      t.cancelled = true;
      continue;
    }
    t.elapsed += deltaTime;
    // Capped at 1 so a long frame lands exactly on the end of the curve. A duration of zero or
    // less finishes on its first advance, which also avoids the division.
    float progress = t.duration <= 0 ? 1.0f : std::min(1.0f, t.elapsed / t.duration);
    apply(*target, t, Vec3::lerp(t.from, t.to, applyEase(t.ease, progress)));
    // A value's setter may have started tweens and moved the list.
    Tween& done = tweens_[i];
    if (progress >= 1.0f) {
      done.cancelled = true;
      if (done.onComplete) completions.push_back(std::move(done.onComplete));
    }
  }
  std::erase_if(tweens_, [](const Tween& t) { return t.cancelled; });
  // Run after the removal, so a completion that asks isTweening() no longer finds the tween that
  // ended, and may freely add new ones.
  for (auto& completion : completions) completion();
}

}  // namespace engine
