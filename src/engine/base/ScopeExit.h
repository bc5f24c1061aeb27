#pragma once
#include <functional>
#include <utility>

namespace engine {

// Runs an action when the scope ends, however it ends. In a routine it also runs when the
// routine is stopped early, since stopping destroys the routine's frame: a routine that marks
// something busy releases it this way.
class ScopeExit {
 public:
  explicit ScopeExit(std::function<void()> action) : action_(std::move(action)) {}
  ~ScopeExit() {
    if (action_) action_();
  }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  std::function<void()> action_;
};

}  // namespace engine
