/*
 * Carries objects and components from creation through their frames to destruction. Enabling and
 * disabling keep the lists of components in step, a frame copies what is due from those lists and
 * calls it, and destruction requests wait as handles until destroyPending() works them off. Hooks
 * may enable, disable or destroy others in the middle of this, so frame calls and destruction work
 * on batches taken beforehand. skipIdleFrames() and jumpFrames() stand in for step() over frames
 * that would call no component.
 */
#include "engine/objects/Runtime.h"

#include <algorithm>
#include <cstdlib>

#include "engine/objects/Component.h"
#include "engine/input/Input.h"
#include "engine/base/Log.h"
#include "engine/platform/AdsService.h"
#include "engine/objects/Resources.h"

namespace engine {

namespace {
Runtime* currentRuntime = nullptr;
}

// Runtimes nest like a stack: each remembers the one before it and makes it current again when
// destroyed, so they must be destroyed in reverse order of creation.
Runtime::Runtime() : previous_(currentRuntime) {
  currentRuntime = this;
  Input::reset();
}

Runtime::~Runtime() {
  // Routine frames first: their locals may still talk to live objects.
  routines_.clear();
  tweens_.clear();
  for (Object* root : roots()) root->destroy();
  destroyPending();
  objects_.clear();
  // Restored last, so that destruction hooks run above still reach this runtime through current().
  currentRuntime = previous_;
}

Runtime& Runtime::current() {
  if (!currentRuntime) {
    Log::error("No engine runtime exists");
    std::abort();
  }
  return *currentRuntime;
}

bool Runtime::exists() { return currentRuntime != nullptr; }

Object* Runtime::createObject(const std::string& name, Object* parent) {
  auto object = std::unique_ptr<Object>(new Object(*this, ++lastId_));
  Object* raw = object.get();
  raw->name = name;
  objects_.add(std::move(object));
  if (parent) raw->setParent(parent, false);
  return raw;
}

Object* Runtime::find(InstanceId id) const { return objects_.find(id); }

Object* Runtime::findByName(const std::string& name) const {
  Object* found = nullptr;
  objects_.forEach([&](Object* object) {
    // The walk cannot stop early; the test of `found` keeps the first match, the one with the
    // lowest id.
    if (!found && object->name == name && !object->destroyRequested()) found = object;
  });
  return found;
}

std::vector<Object*> Runtime::roots() const {
  std::vector<Object*> found;
  objects_.forEach([&found](Object* object) {
    if (!object->parent()) found.push_back(object);
  });
  return found;
}

void Runtime::beginFrame(double deltaSeconds) {
  Input::beginFrame();
  clock_.advance(deltaSeconds);
  AdsService::current().advance(clock_.unscaledDeltaTime());
}

void Runtime::step(double deltaSeconds) {
  beginFrame(deltaSeconds);
  runStartsAndUpdates();
  routines_.resumeReady(clock_.frameCount(), clock_.time());
  tweens_.advance(clock_.deltaTime());
  destroyPending();
  // The scene is replaced after all calls of this frame, so the components it brings get their
  // start() in the next step at the earliest.
  if (!pendingScene_.empty()) loadPendingScene();
}

bool Runtime::isIdle() const { return tweens_.count() == 0 && restingButForTweens(); }

bool Runtime::restingButForTweens() const {
  if (!Input::isStill() || !unstarted_.empty() || !pendingScene_.empty() || !pendingObjects_.empty() ||
      !pendingComponents_.empty())
    return false;
  // The component that was busy last time is asked first: it most often still is.
  if (Component* busy = lastBusy_.get(); busy && busy->enabledCalled_ && busy->wantsUpdates_ && !busy->isAtRest())
    return false;
  bool atRest = true;
  updating_.forEach([this, &atRest](Component* c) {
    if (atRest && !c->isAtRest()) {
      atRest = false;
      lastBusy_ = Handle<Component>(c);
    }
  });
  return atRest && routines_.onlyTimedWaits();
}

int Runtime::skipIdleFrames(double deltaSeconds, int most) {
  if (most <= 0 || !isIdle()) return 0;
  int skipped = 0;
  // The clock moves with each skipped frame, so the waits are tested anew each time. If a wait
  // ends in the 4th frame from now, 3 are skipped and the 4th is left to step().
  for (; skipped < most && quietFor(deltaSeconds); ++skipped) beginFrame(deltaSeconds);
  return skipped;
}

int Runtime::jumpFrames(double deltaSeconds, int most) {
  int passed = 0;
  // Without tweens nothing changes from one passed frame to the next but the clock.
  bool checked = false;
  for (; passed < most; ++passed) {
    if (!checked || tweens_.count() > 0) {
      if (!restingButForTweens()) break;
      checked = true;
    }
    // A copy of the clock is advanced to learn the delta the tweens would get, before anything
    // real has moved; a frame that fails the test is left wholly unplayed.
    Clock next = clock_;
    next.advance(deltaSeconds);
    if (!quietFor(deltaSeconds) || !tweens_.onlyMovesThatGoOn(next.deltaTime())) break;
    beginFrame(deltaSeconds);
    tweens_.advance(clock_.deltaTime());
  }
  return passed;
}

bool Runtime::quietFor(double deltaSeconds) const {
  return !waitEndsWithin(deltaSeconds) && AdsService::current().quietFor(static_cast<float>(deltaSeconds));
}

bool Runtime::waitEndsWithin(double deltaSeconds) const {
  Clock next = clock_;
  next.advance(deltaSeconds);
  return routines_.anyReady(next.frameCount(), next.time());
}

void Runtime::requestScene(const std::string& name) { pendingScene_ = name; }

void Runtime::loadPendingScene() {
  // Taken out before loading, so that a scene requested while this one is instantiated stays
  // pending instead of being wiped.
  const std::string name = std::move(pendingScene_);
  pendingScene_.clear();
  auto scene = Resources::loadTemplate("Scenes/" + name);
  if (!scene) {
    Log::error("The scene " + name + " cannot be loaded; the current one stays");
    return;
  }
  // The old scene goes only once the new template is there.
  clearScene();
  scene->instantiate();
  sceneName_ = name;
}

void Runtime::componentEnabled(Component& component) {
  if (component.destroyedCalled_) return;  // a hook woke it on its way out
  if (!component.started_) unstarted_.insert(component);
  if (component.wantsUpdates_) updating_.insert(component);
  if (component.listings_ & Component::kDrawn) renderers_.insert(component);
  if (component.listings_ & Component::kHitTested) graphics_.insert(component);
}

void Runtime::componentDisabled(Component& component) {
  // Only what can be there is looked for: a search of the lists is dear when many are destroyed.
  if (!component.started_) unstarted_.erase(component);
  if (component.wantsUpdates_) updating_.erase(component);
  if (component.listings_ & Component::kDrawn) renderers_.erase(component);
  if (component.listings_ & Component::kHitTested) graphics_.erase(component);
}

void Runtime::stopUpdating(Component& component) { updating_.erase(component); }

void Runtime::forget(Component& component) {
  // The lists hold a component only between its onEnable and its onDisable.
  if (component.enabledCalled_) componentDisabled(component);
  // Entries become null instead of being erased, because runStartsAndUpdates() may be walking
  // these vectors by index and a shift would make it skip a component.
  std::replace(startsDue_.begin(), startsDue_.end(), &component, static_cast<Component*>(nullptr));
  std::replace(updatesDue_.begin(), updatesDue_.end(), &component, static_cast<Component*>(nullptr));
}

void Runtime::collectDue(const ComponentList& list, std::vector<Component*>& due) const {
  due.clear();
  list.forEach([&due](Component* c) {
    if (!c->destroyRequested() && !c->object()->destroyRequested()) due.push_back(c);
  });
}

void Runtime::runStartsAndUpdates() {
  // Both taken now: what is enabled or added during this phase waits for the next frame.
  collectDue(unstarted_, startsDue_);
  collectDue(updating_, updatesDue_);
  for (std::size_t i = 0; i < startsDue_.size(); ++i) {
    Component* c = startsDue_[i];
    // Tested again here, since an earlier start() in this loop may have disabled this component.
    if (c && !c->started_ && c->isActiveAndEnabled()) {
      // Set before the call: if start() disables and enables its own component, componentEnabled()
      // does not list it as unstarted again.
      c->started_ = true;
      unstarted_.erase(*c);
      c->start();
    }
  }
  for (std::size_t i = 0; i < updatesDue_.size(); ++i) {
    Component* c = updatesDue_[i];
    // A component whose start() was passed over above gets no update() either. One started in this
    // phase can have its first update() in the same frame.
    if (c && c->started_ && c->isActiveAndEnabled() && !c->destroyRequested()) c->update();
  }
  startsDue_.clear();
  updatesDue_.clear();
}

void Runtime::requestDestroy(Object& object) { pendingObjects_.emplace_back(&object); }

void Runtime::requestDestroy(Component& component) { pendingComponents_.emplace_back(&component); }

void Runtime::destroyPending() {
  // Destruction hooks may ask for more destruction; keep going until none is left.
  while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
    // The batch is moved out, so requests made by the hooks land in a fresh list and are handled
    // by the next round of the outer loop.
    auto components = std::move(pendingComponents_);
    pendingComponents_.clear();
    for (auto& handle : components) {
      Component* c = handle.get();
      if (!c || !c->object()) continue;
      Object* owner = c->object();
      if (owner->destroyRequested()) continue;  // goes with its object
      owner->disableComponent(*c);
      if (!c->destroyedCalled_) {
        // Set before onDestroy(), so the hook runs once and componentEnabled() turns the component
        // away if a hook enables it again.
        c->destroyedCalled_ = true;
        forget(*c);
        routines_.stopAll(*c);
        if (c->awoken_) c->onDestroy();
      }
      auto& list = owner->components_;
      for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == c) {
          // Must come before the erase, while the index still points at the component, as the
          // cached type lookups count by position.
          owner->componentRemoved(static_cast<std::size_t>(it - list.begin()));
          // Held until the list is whole again, so the component's destructor does not run in the
          // middle of the erase.
          auto keep = std::move(*it);
          list.erase(it);
          break;
        }
    }
    auto objects = std::move(pendingObjects_);
    pendingObjects_.clear();
    for (auto& handle : objects)
      if (Object* o = handle.get()) destroyNow(*o);
  }
}

// Each child takes itself off its parent's list through forgetChild() below, which is what ends
// this loop.
void Runtime::destroyNow(Object& object) {
  // Children first is not needed: the subtree goes as one, depth first.
  while (!object.children_.empty()) destroyNow(*object.children_.back());
  // All components are disabled before the first onDestroy(), and while the parent link still
  // stands, since activity depends on the ancestors.
  if (object.activeInHierarchy())
    for (auto& c : object.components_) object.disableComponent(*c);
  for (auto& c : object.components_) {
    if (c->destroyedCalled_) continue;
    c->destroyedCalled_ = true;
    forget(*c);
    routines_.stopAll(*c);
    if (c->awoken_) c->onDestroy();
  }
  if (object.parent_) {
    object.parent_->forgetChild(object);
    object.parent_ = nullptr;
  }
  // Frees the object, so `object` must not be touched after this.
  objects_.remove(object.instanceId());
}

void Runtime::clearScene() {
  for (Object* root : roots())
    if (!root->persistent) root->destroy();
  destroyPending();
}

}  // namespace engine
