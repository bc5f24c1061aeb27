#pragma once
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"

namespace interface {

// An interface picture that shows one of several sprites, drawn when it starts.
class ImageVariations : public engine::Component {
 public:
  std::vector<std::string> images;

  static void describeFields(engine::Fields<ImageVariations>& f) { f.add("images", &ImageVariations::images); }

 protected:
  void start() override;
};

}  // namespace interface
