/*
 * Keeps the first object of each name alive between scenes and drops it when LoadingGamePanel
 * raises its signal.
 */
#include "interface/loading/DontDestroyBeforeGame.h"

#include "interface/loading/LoadingGamePanel.h"

namespace interface {

void DontDestroyBeforeGame::awake() {
  const std::string& name = object()->name;
  if (instances.count(name)) {
    object()->destroy();
    return;
  }
  object()->persistent = true;
  instances.insert(name);
  kept_ = true;
}

void DontDestroyBeforeGame::onEnable() {
  // A duplicate never gets kept_, so it does not subscribe and cannot erase the name held by the
  // first copy.
  if (!kept_ || subscribed_) return;
  connection_ = LoadingGamePanel::OnGameSceneLoaded.connect([this] { OnGameSceneLoaded(); });
  subscribed_ = true;
}

void DontDestroyBeforeGame::onDisable() {
  if (!subscribed_) return;
  LoadingGamePanel::OnGameSceneLoaded.disconnect(connection_);
  subscribed_ = false;
}

void DontDestroyBeforeGame::OnGameSceneLoaded() {
  // Frees the name, so a later copy can be kept again.
  instances.erase(object()->name);
  object()->destroy();
}

}  // namespace interface
