#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "world/core/GameComponent.h"

namespace effects {

// Once placed, its object's sprite keeps a drawing order of its own whatever its row.
class FixedSortingOrder : public world::GameComponent {
 public:
  int sortingOrderValue = 1;

  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;

  static void describeFields(engine::Fields<FixedSortingOrder>& f) {
    f.add("sortingOrderValue", &FixedSortingOrder::sortingOrderValue);
  }
};

}  // namespace effects
