#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Children one under the other, top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(false) {}
};

}  // namespace engine::ui
