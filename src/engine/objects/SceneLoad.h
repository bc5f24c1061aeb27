#pragma once
#include <memory>
#include <string>

namespace engine {

// One asynchronous scene change of the current runtime, started by SceneLoad::start.
//
// The scene's template is read in the frame after the start (progress() goes from 0 to 0.9).
// While switching in is held back (allowSceneActivation false) the load waits at 0.9. Once it
// is allowed, the change is asked in the next frame's updates and happens at the end of that
// frame, after the frame's destructions, in this order: every object of the old scene not
// kept across scenes is destroyed (onDisable, then onDestroy), then the new scene is created
// (awake, then onEnable of each object; start() at the next frame), so nothing of the new
// scene meets the old one. One frame later progress() is 1 and isDone() true.
// A newer load replaces one still under way, which then never completes; a scene that cannot
// be read is a logged error and never completes either, and the current scene stays.
class SceneLoad {
 public:
  SceneLoad(std::string sceneName, bool allowActivation)
      : allowSceneActivation(allowActivation), sceneName_(std::move(sceneName)) {}

  // Loads "Scenes/<name>" in place of the current scene.
  static std::shared_ptr<SceneLoad> start(const std::string& sceneName, bool allowActivation);

  bool allowSceneActivation;

  const std::string& sceneName() const { return sceneName_; }
  float progress() const { return progress_; }
  bool isDone() const { return done_; }

 private:
  friend class SceneLoadDriver;
  std::string sceneName_;
  float progress_ = 0;
  bool read_ = false;
  bool asked_ = false;
  bool done_ = false;
};

}  // namespace engine
