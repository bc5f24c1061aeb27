/*
 * Holds at most one scene load and moves it forward on each update: read the template, wait for
 * permission, ask the runtime for the change, then mark the load done an update later. The driver
 * sits on a persistent object, found by name or made on first use.
 */
#include "engine/objects/SceneLoadDriver.h"

#include "engine/base/Log.h"
#include "engine/objects/Resources.h"
#include "engine/objects/Runtime.h"

namespace engine {

namespace {
constexpr float kReadProgress = 0.9f;
constexpr const char* kDriverName = "SceneLoading";
}  // namespace

std::shared_ptr<SceneLoad> SceneLoad::start(const std::string& sceneName, bool allowActivation) {
  auto load = std::make_shared<SceneLoad>(sceneName, allowActivation);
  SceneLoadDriver::instance().drive(load);
  return load;
}

SceneLoadDriver& SceneLoadDriver::instance() {
  Runtime& runtime = Runtime::current();
  if (Object* found = runtime.findByName(kDriverName))
    if (auto* driver = found->getComponent<SceneLoadDriver>()) return *driver;
  Object* holder = Object::create(kDriverName);
  holder->persistent = true;
  return *holder->addComponent<SceneLoadDriver>();
}

bool SceneLoadDriver::isAtRest() const { return !load_ || (load_->read_ && !load_->allowSceneActivation); }

void SceneLoadDriver::update() {
  if (!load_) return;
  SceneLoad& load = *load_;
  if (load.asked_) {
    // The change asked last frame happened at its end.
    load.progress_ = 1;
    load.done_ = true;
    // Comes after the writes: the driver may own the last reference, and load refers into that
    // object.
    load_.reset();
    return;
  }
  if (!load.read_) {
    if (!Resources::loadTemplate("Scenes/" + load.sceneName())) {
      Log::error("The scene " + load.sceneName() + " cannot be loaded; the current one stays");
      load_.reset();
      return;
    }
    load.read_ = true;
    load.progress_ = kReadProgress;
  }
  // A held load returns here at each update; an allowed one is read and asked for in the same
  // update.
  if (!load.allowSceneActivation) return;
  load.asked_ = true;
  Runtime::current().requestScene(load.sceneName());
}

}  // namespace engine
