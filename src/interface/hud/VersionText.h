#pragma once
#include <string>

#include "engine/objects/ComponentRegistry.h"

namespace interface {

// The game's name and version, from the build, written once when the widget first becomes
// active.
class VersionText : public engine::Component {
 public:
  static std::string Text();

 protected:
  void start() override;
};

}  // namespace interface
