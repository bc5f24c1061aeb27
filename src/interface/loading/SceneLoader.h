#pragma once
#include <string>

#include "engine/objects/ComponentRegistry.h"

namespace interface {

// A button's scene change: the first press loads the scene and switches to it; later presses
// do nothing. With a `sceneName`, the Button on the same object is bound to it when created.
class SceneLoader : public engine::Component {
 public:
  bool isLoading = false;
  std::string sceneName;

  void LoadScene(const std::string& sceneName);

  static void describeFields(engine::Fields<SceneLoader>& f) { f.add("sceneName", &SceneLoader::sceneName); }

 protected:
  void awake() override;
};

}  // namespace interface
