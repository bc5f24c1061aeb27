#pragma once
#include <memory>
#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/SceneLoad.h"
#include "engine/objects/Signal.h"
#include "engine/time/Routine.h"

namespace interface {

// Every scene change of the game: the new scene loads asynchronously in place of the old one,
// reporting its progress in percent while its routine runs on a host component.
class SceneLoaderHelper {
 public:
  // The load under way, or the last one (kept for the whole launch).
  static inline std::shared_ptr<engine::SceneLoad> async;
  static inline engine::Signal<float> OnLoadProgress;

  // Switches the scene in as soon as it is loaded.
  static void LoadAndActivate(engine::Component& host, const std::string& sceneName);
  // Holds the switch back until ActivateScene.
  static void Load(engine::Component& host, const std::string& sceneName);
  static void ActivateScene();

 private:
  static void StartLoading(engine::Component& host, const std::string& sceneName, bool allowActivation);
  static engine::Routine LoadingRoutine(std::shared_ptr<engine::SceneLoad> load);
};

}  // namespace interface
