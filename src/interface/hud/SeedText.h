#pragma once
#include "engine/objects/ComponentRegistry.h"

namespace interface {

// The run's two seeds, environments then level generation, written once when the widget first
// becomes active, so players can share a run.
class SeedText : public engine::Component {
 protected:
  void start() override;
};

}  // namespace interface
