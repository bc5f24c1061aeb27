#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/time/Clock.h"
#include "engine/time/Routine.h"

namespace engine {

class Component;

// Runs routines. Within a frame, waiting routines resume in the order in which their current
// wait began; a routine that starts or begins a wait during the resume phase is not resumed
// again in the same frame. A stopped routine's frame is destroyed only when it is not on the
// call stack, so stopping one from inside itself takes effect at its next wait.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle start(Component& owner, Routine routine);
  void stop(const RoutineHandle& routine);
  void stopAll(const Component& owner);
  // The resume phase of one frame.
  void resumeReady(std::int64_t frame, double time);
  // Destroys every frame; for shutdown.
  void clear();

  std::size_t count() const { return routines_.size(); }
  // Every routine waits for time to pass (none for a frame or a condition) and has its owner.
  bool onlyTimedWaits() const;
  // Some routine would resume in the frame of that number and time.
  bool anyReady(std::int64_t frame, double time) const;
  // The game time at which the first timed wait ends; none without one.
  std::optional<double> earliestWaitEnd() const;
  // Records the start of a wait of the routine now running.
  void beginWait(RoutineState& state, WaitKind kind);

 private:
  void resume(const std::shared_ptr<RoutineState>& state);
  bool ready(const RoutineState& state, std::int64_t frame, double time) const;
  void finish(const std::shared_ptr<RoutineState>& state);
  void prune();

  const Clock& clock_;
  std::vector<std::shared_ptr<RoutineState>> routines_;
  std::uint64_t lastId_ = 0;
  std::uint64_t waitOrder_ = 0;
};

}  // namespace engine
