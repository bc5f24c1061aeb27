#pragma once
#include <string>

#include "engine/objects/ComponentRegistry.h"

namespace interface {

// A button of a contextual tray, known by its tag.
class SpecialActionButton : public engine::Component {
 public:
  std::string buttonTag;

  virtual void Click() = 0;
};

}  // namespace interface
