#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Children side by side, left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace engine::ui
