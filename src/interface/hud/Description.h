#pragma once
#include <string>

#include "engine/objects/ComponentRegistry.h"

namespace interface {

// What a hero can do, as a language key of his template.
class Description : public engine::Component {
 public:
  std::string descriptionId;

  std::string GetDescription() const;

  static void describeFields(engine::Fields<Description>& f) { f.add("descriptionId", &Description::descriptionId); }
};

}  // namespace interface
