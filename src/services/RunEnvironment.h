#pragma once
#include <functional>
#include <string>

#include "engine/Signal.h"

namespace services {

// SEAM(levels): what the sound manager hears of the run's level progression. Stands in for
// world::LevelManager (its OnEnvironmentChange, CurrentEnvironment and IsAwardLevel) until that
// class is on main; the run's level manager raises the change and fills the two queries.
struct RunEnvironment {
  // Raised with the new environment after the stage's level is set, only when it changed.
  static inline engine::Signal<const std::string&> OnEnvironmentChange;
  // The current environment of the run ("" outside a run).
  static inline std::function<std::string()> CurrentEnvironment;
  // Every boss of the run is beaten (the award stage plays its own music).
  static inline std::function<bool()> IsAwardLevel;
};

}  // namespace services
