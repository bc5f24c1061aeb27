/*
 * One endless routine waits 2 to 6 seconds, lights a random star for `delay` seconds and hides it
 * again, so it shows one star at a time. An empty list starts no routine, as there would be
 * nothing to draw from.
 */
#include "interface/visuals/BlinkingStars.h"

#include "engine/time/Random.h"

namespace interface {

void BlinkingStars::awake() {
  for (const auto& star : stars)
    if (star) star.get()->setActive(false);
}

void BlinkingStars::start() {
  if (!stars.empty()) startRoutine(Twinkle());
}

engine::Routine BlinkingStars::Twinkle() {
  auto& random = engine::Random::shared();
  for (;;) {
    co_await engine::WaitSeconds{random.range(kMinPause, kMaxPause)};
    const auto& star = stars[random.range(0, static_cast<int>(stars.size()))];
    if (!star) continue;
    // A handle, not the reference into `stars`, is kept across the wait: the star may be destroyed
    // while it shines.
    engine::Handle<engine::Object> shining(star.get());
    shining->setActive(true);
    co_await engine::WaitSeconds{delay};
    if (shining) shining->setActive(false);
  }
}

}  // namespace interface
