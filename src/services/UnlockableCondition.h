#pragma once
#include <memory>

#include "engine/objects/Component.h"

namespace engine {
class Template;
}

namespace services {

// The rule that makes a hero, boss or box template available. A template carries at most one.
class UnlockableCondition : public engine::Component {
 public:
  virtual bool IsUnlocked() const = 0;

  // The condition a template carries, built from its record without instantiating the
  // template; null when it carries none.
  static std::unique_ptr<UnlockableCondition> Of(const engine::Template& objectTemplate);
};

}  // namespace services
