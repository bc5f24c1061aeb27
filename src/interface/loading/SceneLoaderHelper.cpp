#include "interface/loading/SceneLoaderHelper.h"

#include "engine/base/Log.h"

namespace interface {

namespace {
// The engine holds a load at this progress until it may switch in.
constexpr float kLoadedProgress = 0.9f;
// After loading, the shown fraction closes this share of the gap to 1 every two frames.
constexpr float kClimbRate = 0.05f;
}  // namespace

void SceneLoaderHelper::LoadAndActivate(engine::Component& host, const std::string& sceneName) {
  StartLoading(host, sceneName, true);
}

void SceneLoaderHelper::Load(engine::Component& host, const std::string& sceneName) {
  StartLoading(host, sceneName, false);
}

void SceneLoaderHelper::ActivateScene() {
  if (async) async->allowSceneActivation = true;
}

void SceneLoaderHelper::StartLoading(engine::Component& host, const std::string& sceneName, bool allowActivation) {
  async = engine::SceneLoad::start(sceneName, allowActivation);
  host.startRoutine(LoadingRoutine(async));
}

engine::Routine SceneLoaderHelper::LoadingRoutine(std::shared_ptr<engine::SceneLoad> load) {
  // First half of the bar: the engine's own progress.
  while (load->progress() < kLoadedProgress) {
    co_await engine::NextFrame{};
    OnLoadProgress.raise(load->progress() * 0.5f / kLoadedProgress * 100);
  }
  // Second half: a climb toward 100 that never gets there, while the switch is held back.
  float shown = 0.5f;
  while (!load->isDone()) {
    co_await engine::NextFrame{};
    shown += (1 - shown) * kClimbRate;
    OnLoadProgress.raise(shown * 100);
    co_await engine::NextFrame{};
  }
  engine::Log::info("Loading complete");
}

}  // namespace interface
