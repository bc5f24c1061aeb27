#pragma once
#include <string>

#include "engine/objects/ComponentRegistry.h"

namespace interface {

// A button's scene change: the first press loads the scene and switches to it; later presses
// do nothing.
class SceneLoader : public engine::Component {
 public:
  bool isLoading = false;

  void LoadScene(const std::string& sceneName);

  static void describeFields(engine::Fields<SceneLoader>&) {}
};

}  // namespace interface
