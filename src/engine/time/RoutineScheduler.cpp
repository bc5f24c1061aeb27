/*
 * Runs coroutines from one wait to the next. start() runs a body at once up to its first wait;
 * after that, resumeReady() picks up those whose wait is over, once per frame. Stopping or ending
 * goes through finish(), which marks the state and destroys the frame, and the emptied entries
 * stay in the list until prune(). Since bodies and destructors can start or stop routines at
 * nearly any point, loops that run them work on a copy of the list.
 */
#include "engine/time/RoutineScheduler.h"

#include <algorithm>

#include "engine/objects/Component.h"

namespace engine {

namespace {
// Time sums drift by a few ulps; a wait of 0.05 s must end on the 3rd frame at 60 per second.
constexpr double kTimeEpsilon = 1e-7;
}

RoutineScheduler::~RoutineScheduler() { clear(); }

RoutineHandle RoutineScheduler::start(Component& owner, Routine routine) {
  auto state = std::make_shared<RoutineState>();
  state->id = ++lastId_;
  state->scheduler = this;
  state->owner = Handle<Component>(&owner);
  state->handle = routine.release();
  // The awaiters reach the state through the promise, so this link must exist before the first
  // resume.
  state->handle.promise().state = state.get();
  routines_.push_back(state);
  resume(state);
  return RoutineHandle(state);
}

void RoutineScheduler::beginWait(RoutineState& state, WaitKind kind) {
  state.wait = kind;
  // The counter grows with each wait, which gives resumeReady() its order even among waits begun
  // in the same frame.
  state.waitOrder = ++waitOrder_;
  state.waitFrame = clock_.frameCount();
  state.waitStartTime = clock_.time();
  state.keepWaiting = nullptr;
}

// The caller must pass a shared_ptr of its own, not a reference into routines_: the body may start
// routines and so reallocate the list.
void RoutineScheduler::resume(const std::shared_ptr<RoutineState>& state) {
  state->running = true;
  state->handle.resume();
  state->running = false;
  // A stop requested while the body was running could not destroy the frame then; it is carried
  // out here.
  if (state->handle.done() || state->stopped) finish(state);
}

void RoutineScheduler::finish(const std::shared_ptr<RoutineState>& state) {
  // Makes repeated calls harmless and leaves a frame that is on the call stack alone.
  if (state->finished || state->running) return;
  state->finished = true;
  state->stopped = true;
  auto handle = state->handle;
  state->handle = {};
  // Destroying the frame runs its locals' destructors, which may start or stop routines.
  if (handle) handle.destroy();
}

void RoutineScheduler::stop(const RoutineHandle& routine) {
  auto state = routine.state();
  if (!state || state->finished) return;
  state->stopped = true;
  finish(state);  // deferred to its next wait when it is running
}

void RoutineScheduler::stopAll(const Component& owner) {
  auto snapshot = routines_;
  for (auto& state : snapshot)
    if (!state->finished && state->owner.get() == &owner) {
      state->stopped = true;
      finish(state);
    }
}

bool RoutineScheduler::ready(const RoutineState& state, std::int64_t frame, double time) const {
  // A wait begun in this frame is not over before the next one, even for zero seconds or a
  // condition that already allows it to go on.
  if (state.waitFrame >= frame) return false;
  switch (state.wait) {
    case WaitKind::None: return false;
    case WaitKind::NextFrame: return true;
    // At 60 frames per second, a 0.05 s wait may see 0.0499999999 s elapsed on the third frame;
    // the epsilon lets it end there instead of on the fourth.
    case WaitKind::Seconds: return time - state.waitStartTime + kTimeEpsilon >= state.waitSeconds;
    case WaitKind::While: return !state.keepWaiting || !state.keepWaiting();
  }
  return false;
}

bool RoutineScheduler::onlyTimedWaits() const {
  for (const auto& state : routines_) {
    if (state->stopped || state->finished) continue;
    // A routine without its owner counts against this because the next resume phase would destroy
    // its frame, and that runs destructors.
    if (state->wait != WaitKind::Seconds || state->running || !state->owner) return false;
  }
  return true;
}

bool RoutineScheduler::anyReady(std::int64_t frame, double time) const {
  for (const auto& state : routines_)
    if (!state->stopped && !state->finished && ready(*state, frame, time)) return true;
  return false;
}

std::optional<double> RoutineScheduler::earliestWaitEnd() const {
  std::optional<double> earliest;
  for (const auto& state : routines_) {
    if (state->stopped || state->finished || state->wait != WaitKind::Seconds) continue;
    double end = state->waitStartTime + state->waitSeconds;
    if (!earliest || end < *earliest) earliest = end;
  }
  return earliest;
}

void RoutineScheduler::resumeReady(std::int64_t frame, double time) {
  auto snapshot = routines_;
  // Sorted by the start of the wait, not by the start of the routine: one that has waited since an
  // earlier frame goes before one that began its wait later.
  std::stable_sort(snapshot.begin(), snapshot.end(),
                   [](const auto& a, const auto& b) { return a->waitOrder < b->waitOrder; });
  for (auto& state : snapshot) {
    // Checked again for each entry, as a routine resumed earlier in this loop may have stopped
    // this one.
    if (state->stopped || state->finished || state->running) continue;
    if (!state->owner) {
      state->stopped = true;
      finish(state);
      continue;
    }
    if (ready(*state, frame, time)) resume(state);
  }
  prune();
}

void RoutineScheduler::prune() {
  std::erase_if(routines_, [](const auto& s) { return s->finished; });
}

void RoutineScheduler::clear() {
  // The list is moved out first, so destructors run by finish() do not change the one being
  // walked.
  auto all = std::move(routines_);
  routines_.clear();
  for (auto& state : all) {
    state->stopped = true;
    state->running = false;
    finish(state);
  }
}

}  // namespace engine
