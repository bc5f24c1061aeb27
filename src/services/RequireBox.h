#pragma once
#include <string>

#include "engine/objects/ComponentRegistry.h"
#include "services/UnlockableCondition.h"

namespace services {

// Available once the named box is unlocked; the free boxes always are.
class RequireBox : public UnlockableCondition {
 public:
  std::string boxRequired;

  bool IsUnlocked() const override;

  static void describeFields(engine::Fields<RequireBox>& f) {
    f.add("boxRequired", &RequireBox::boxRequired);
  }
};

}  // namespace services
