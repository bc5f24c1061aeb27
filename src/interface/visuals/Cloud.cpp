/*
 * The cloud runs in rounds: Drift pauses, then starts a tween towards the destination, and the
 * tween's end calls Reset and StartDrift for the next round. A new level resets the cloud where
 * clouds are off, and otherwise starts a drift if none is running.
 */
#include "interface/visuals/Cloud.h"

#include "engine/objects/Runtime.h"
#include "engine/time/Random.h"
#include "turn/GameController.h"
#include "world/GameContext.h"

namespace interface {

void Cloud::onEnable() { newLevel_ = {turn::GameController::OnNewLevel, [this] { OnNewLevel(); }}; }

void Cloud::onDisable() { newLevel_.reset(); }

void Cloud::start() {
  // Read once, before any move, because Reset returns the cloud to this height.
  startingY = object()->worldPosition().y;
  ShiftX();
  StartDrift();
}

void Cloud::OnNewLevel() {
  if (!world::GameContext::instance().CloudsEnabled()) return Reset();
  if (!isRunning) StartDrift();
}

// The handle lets Reset cancel a drift that is still in its pause; once the tween has started, the
// routine is over.
void Cloud::StartDrift() { drift_ = startRoutine(Drift()); }

// A move under way goes on: its end resets the cloud and starts it again.
void Cloud::Reset() {
  isRunning = false;
  stopRoutine(drift_);
  ShiftX();
  engine::Vec3 p = object()->worldPosition();
  object()->setWorldPosition({p.x, startingY, p.z});
}

void Cloud::ShiftX() {
  engine::Vec3 p = object()->worldPosition();
  p.x += engine::Random::shared().range(-kStartJitter, kStartJitter);
  object()->setWorldPosition(p);
}

engine::Routine Cloud::Drift() {
  // Outlasts the routine: it stays true through the tween, until Reset clears it.
  isRunning = true;
  auto& random = engine::Random::shared();
  co_await engine::WaitSeconds{random.range(kMinPause, kMaxPause)};
  if (!destination) co_return;
  const engine::Vec3 to = destination.get()->worldPosition();
  const float x = to.x + random.range(-kDestinationJitter, kDestinationJitter);
  const float duration = random.range(kMinMove, kMaxMove);
  // The tween may outlive the cloud, so its callback holds a handle and does nothing once the
  // cloud is gone.
  engine::Handle<Cloud> self(this);
  engine::tweens().moveWorld(*object(), {x, to.y, to.z}, duration).onComplete([self] {
    if (!self) return;
    self->Reset();
    self->StartDrift();
  });
}

}  // namespace interface
