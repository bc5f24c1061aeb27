#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/objects/Handle.h"

namespace engine {

class Component;
struct RoutineState;

// The return type of a routine body: `Routine walk() { co_await WaitSeconds{0.2}; }`.
// A Routine does nothing until it is handed to Component::startRoutine.
class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

enum class WaitKind { None, NextFrame, Seconds, While };

// One running routine, kept by the scheduler.
class RoutineScheduler;

struct RoutineState {
  std::uint64_t id = 0;
  RoutineScheduler* scheduler = nullptr;
  Routine::Handle handle;
  Handle<Component> owner;
  bool running = false;   // its frame is on the call stack
  bool stopped = false;   // asked to stop: never resumed again
  bool finished = false;  // frame destroyed
  WaitKind wait = WaitKind::None;
  std::uint64_t waitOrder = 0;  // when the current wait began, for the resume order
  std::int64_t waitFrame = 0;
  double waitStartTime = 0;
  double waitSeconds = 0;
  std::function<bool()> keepWaiting;
};

// A weak reference to a started routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
  // True while the routine has neither finished nor been stopped.
  bool running() const {
    auto s = state_.lock();
    return s && !s->stopped && !s->finished;
  }
  std::shared_ptr<RoutineState> state() const { return state_.lock(); }

 private:
  std::weak_ptr<RoutineState> state_;
};

namespace detail {
void beginWait(RoutineState& state, WaitKind kind);
}

// Waits one frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::beginWait(*h.promise().state, WaitKind::NextFrame); }
  void await_resume() const noexcept {}
};

// Waits until this much scaled game time has passed, and always at least one frame.
struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits while the condition holds; tested at once (no wait when it is already false), then
// once per frame.
struct WaitWhile {
  std::function<bool()> condition;
  bool await_ready() const { return !condition(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits until the condition holds; tested at once, then once per frame.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace engine
