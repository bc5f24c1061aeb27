#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/ObjectRef.h"
#include "engine/objects/Signal.h"
#include "engine/time/Routine.h"

namespace interface {

// A cloud of the sky: after a pause it drifts slowly towards its destination, then starts
// again from its own height. Stages whose level has no clouds put it back.
class Cloud : public engine::Component {
 public:
  engine::ObjectRef destination;
  float startingY = 0;
  bool isRunning = false;

  static constexpr float kStartJitter = 0.5f;
  static constexpr float kMinPause = 5, kMaxPause = 60;
  static constexpr float kDestinationJitter = 1;
  static constexpr float kMinMove = 12, kMaxMove = 20;

  static void describeFields(engine::Fields<Cloud>& f) { f.add("destination", &Cloud::destination); }

 protected:
  void onEnable() override;
  void start() override;
  void onDisable() override;

 private:
  void OnNewLevel();
  void StartDrift();
  void Reset();
  void ShiftX();
  engine::Routine Drift();

  engine::RoutineHandle drift_;
  engine::ScopedConnection<> newLevel_;
};

}  // namespace interface
