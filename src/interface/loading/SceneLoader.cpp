#include "interface/loading/SceneLoader.h"

#include "interface/loading/SceneLoaderHelper.h"

namespace interface {

void SceneLoader::LoadScene(const std::string& sceneName) {
  if (isLoading) return;
  isLoading = true;
  SceneLoaderHelper::LoadAndActivate(*this, sceneName);
}

}  // namespace interface
