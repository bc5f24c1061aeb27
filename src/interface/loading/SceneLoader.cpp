/*
 * A press on the bound Button runs LoadScene, which raises isLoading before the load starts;
 * nothing here lowers it, so a second press returns early.
 */
#include "interface/loading/SceneLoader.h"

#include "engine/ui/Button.h"
#include "interface/loading/SceneLoaderHelper.h"

namespace interface {

void SceneLoader::awake() {
  if (sceneName.empty()) return;
  if (auto* button = object()->getComponent<engine::ui::Button>())
    button->AddListener([this] { LoadScene(sceneName); });
}

void SceneLoader::LoadScene(const std::string& name) {
  if (isLoading) return;
  isLoading = true;
  SceneLoaderHelper::LoadAndActivate(*this, name);
}

}  // namespace interface
