#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/Clock.h"
#include "engine/input/Colliders.h"
#include "engine/objects/ComponentList.h"
#include "engine/objects/Object.h"
#include "engine/objects/ObjectTable.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Tweens.h"

namespace engine {

// Owns every object of the running game and drives its frames. One runtime is current at a
// time (the one created last and still alive); tests make their own. A new runtime starts
// with no input (Input::reset).
//
// One frame, in this order:
//   0. the input queued since the last frame becomes this frame's (Input::beginFrame);
//   1. the clock advances;
//   2. start() of components that have not started, then update() of every active and
//      enabled component, objects in creation order, components in attach order (only the
//      components that have yet to start or that override update() are visited);
//   3. routines resume (RoutineScheduler);
//   4. tweens advance and their completions run;
//   5. objects and components whose destruction was asked are destroyed.
class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& current();
  static bool exists();

  void step(double deltaSeconds);

  // Nothing can change but by time: no input, nothing to start, every updating component at
  // rest, no tween, no scene change or destruction asked, and every routine waiting for time.
  bool isIdle() const;
  // Skips up to `most` frames of `deltaSeconds` while idle and no timed wait ends in them:
  // the clock and the input count them, nothing is called, as stepping them would have left
  // everything as it was. Returns how many were skipped.
  int skipIdleFrames(double deltaSeconds, int most);
  // Headless, the clock jump: passes up to `most` frames of `deltaSeconds` in which nothing
  // would happen but time passing, timed waits running down and tweens moving or scaling
  // objects. The input, the clock, the advertising service and the tweens advance as a stepped
  // frame advances them; nothing else is called. It stops before a frame in which a wait, a
  // tween or a video ends, or once something is no longer at rest. Returns the frames passed.
  int jumpFrames(double deltaSeconds, int most);
  // Some timed wait would end in a frame of `deltaSeconds` from now.
  bool waitEndsWithin(double deltaSeconds) const;
  // The game time at which the first timed wait ends; none without one.
  std::optional<double> nextWaitEnd() const { return routines_.earliestWaitEnd(); }

  Clock& clock() { return clock_; }
  RoutineScheduler& routines() { return routines_; }
  Tweens& tweens() { return tweens_; }
  // A number for each particle stream of this runtime, in the order they ask: the same run
  // shows the same particles, however many runtimes came before.
  std::uint64_t nextParticleStream() { return ++particleStreams_; }
  Colliders& colliders() { return colliders_; }

  Object* createObject(const std::string& name, Object* parent);
  Object* find(InstanceId id) const;
  Object* findByName(const std::string& name) const;
  std::vector<Object*> roots() const;
  // The enabled renderers, and of them the interface graphics, in update order (the draw list
  // and a tap sort what they take from these).
  const ComponentList& renderers() const { return renderers_; }
  const ComponentList& graphics() const { return graphics_; }
  std::size_t objectCount() const { return objects_.size(); }

  // Destroys every object not marked persistent, at once (a scene change).
  void clearScene();
  // Replaces the scene by the template "Scenes/<name>" at the end of the current frame (a
  // missing scene is a logged error and the current one stays).
  void requestScene(const std::string& name);
  const std::string& sceneName() const { return sceneName_; }
  // The end-of-frame destruction, also usable between frames.
  void destroyPending();

 private:
  friend class Object;
  friend class Component;
  std::uint64_t nextAttachSerial() { return ++lastAttachSerial_; }
  // Kept in step with onEnable and onDisable: what the frame calls.
  void componentEnabled(Component& component);
  void componentDisabled(Component& component);
  void stopUpdating(Component& component);
  // A component about to be freed leaves the lists and this frame's calls.
  void forget(Component& component);
  void requestDestroy(Object& object);
  void requestDestroy(Component& component);
  void destroyNow(Object& object);
  // Nothing can change but by time and tweens (isIdle without the tweens).
  bool restingButForTweens() const;
  // A frame of `deltaSeconds` would end no wait and no video.
  bool quietFor(double deltaSeconds) const;
  // What any frame does first: the input and the clock move on.
  void beginFrame(double deltaSeconds);
  void runStartsAndUpdates();
  void collectDue(const ComponentList& list, std::vector<Component*>& due) const;
  void loadPendingScene();

  Clock clock_;
  RoutineScheduler routines_{clock_};
  Tweens tweens_;
  std::uint64_t particleStreams_ = 0;
  Colliders colliders_;
  ObjectTable objects_;
  std::vector<Handle<Object>> pendingObjects_;
  std::vector<Handle<Component>> pendingComponents_;
  ComponentList unstarted_;
  ComponentList updating_;
  ComponentList renderers_;
  ComponentList graphics_;
  // This frame's calls, taken as the phase begins; a freed component's entry becomes null.
  std::vector<Component*> startsDue_;
  std::vector<Component*> updatesDue_;
  // The updating component last found not at rest.
  mutable Handle<Component> lastBusy_;
  InstanceId lastId_ = 0;
  std::uint64_t lastAttachSerial_ = 0;
  std::string pendingScene_;
  std::string sceneName_;
  Runtime* previous_ = nullptr;
};

// Shortcuts to the current runtime.
namespace Time {
inline double time() { return Runtime::current().clock().time(); }
inline float deltaTime() { return Runtime::current().clock().deltaTime(); }
inline std::int64_t frameCount() { return Runtime::current().clock().frameCount(); }
inline void setTimeScale(double scale) { Runtime::current().clock().setTimeScale(scale); }
inline double timeScale() { return Runtime::current().clock().timeScale(); }
}  // namespace Time

inline Tweens& tweens() { return Runtime::current().tweens(); }

}  // namespace engine
