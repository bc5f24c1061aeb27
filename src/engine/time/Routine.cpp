/*
 * Connects a routine's co_await expressions to its scheduler. Each awaiter finds the RoutineState
 * through the coroutine's promise, has the scheduler record the start of the wait, then adds its
 * own duration or condition.
 */
#include "engine/time/Routine.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {

// Returning normally from here takes the coroutine to its final suspend point, where the scheduler
// sees it as done and destroys the frame.
void Routine::promise_type::unhandled_exception() {
  // A failing routine ends; the game goes on.
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::error(std::string("A routine failed: ") + e.what());
  } catch (...) {
    Log::error("A routine failed");
  }
}

namespace detail {
void beginWait(RoutineState& state, WaitKind kind) { state.scheduler->beginWait(state, kind); }
}  // namespace detail

void WaitSeconds::await_suspend(Routine::Handle h) const {
  RoutineState& state = *h.promise().state;
  detail::beginWait(state, WaitKind::Seconds);
  state.waitSeconds = seconds;
}

void WaitWhile::await_suspend(Routine::Handle h) const {
  RoutineState& state = *h.promise().state;
  detail::beginWait(state, WaitKind::While);
  // Set after beginWait, which clears keepWaiting.
  state.keepWaiting = condition;
}

void WaitUntil::await_suspend(Routine::Handle h) const {
  RoutineState& state = *h.promise().state;
  detail::beginWait(state, WaitKind::While);
  auto condition = this->condition;
  // Stored negated, so both kinds of condition share WaitKind::While. The lambda owns its copy of
  // the condition.
  state.keepWaiting = [condition] { return !condition(); };
}

}  // namespace engine
