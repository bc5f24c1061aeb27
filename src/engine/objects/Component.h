#pragma once
#include <cstdint>
#include <string>

#include "engine/objects/BlockPool.h"
#include "engine/objects/Handle.h"
#include "engine/time/Routine.h"

namespace engine {

class Object;

// A behaviour attached to an Object. Lifecycle, in the order the engine calls it:
// awake (once, when the object is first active), onEnable (each time it becomes active and
// enabled), start (once, before its first update), update (every frame while active and
// enabled), onDisable, onDestroy (once, when it or its object is finally destroyed).
class Component : public Trackable {
 public:
  Component() = default;
  ~Component() override;
  // Made and freed by the hundred with every board: their memory is kept for the next ones.
  static void* operator new(std::size_t size) { return BlockPool::allocate(size); }
  static void operator delete(void* block, std::size_t size) { BlockPool::release(block, size); }

  Object* object() const { return object_; }
  // The registered class name ("" for a class the registry does not know).
  const std::string& className() const { return className_ ? *className_ : unregisteredName(); }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Starts a routine owned by this component: it runs at once up to its first wait and
  // stops when the component is destroyed or its object deactivated. Starting one on an
  // inactive object does nothing.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(const RoutineHandle& routine);
  void stopAllRoutines();

  // Removes this component at the end of the frame.
  void destroy();
  bool destroyRequested() const { return destroyRequested_; }

  template <class T>
  T* getComponent() const;

  // The attach number, increasing: a tie-break for the update order within an object.
  std::uint64_t attachSerial() const { return attachSerial_; }
  // False once the default update() has run: there is nothing to call every frame.
  bool wantsUpdates() const { return wantsUpdates_; }
  // True when an update now would change nothing (an animator with no clip playing): while
  // every updating component is at rest, frames that only wait for time may be skipped.
  virtual bool isAtRest() const { return false; }

  // Kinds the runtime keeps a list of while they are enabled, so drawing a frame and testing a
  // tap visit only them instead of walking the scene.
  enum Listing : std::uint8_t { kNotListed = 0, kDrawn = 1, kHitTested = 2 };
  std::uint8_t listings() const { return listings_; }

 protected:
  // Set by the constructor of a kind the runtime lists.
  void listAs(Listing kind) { listings_ = static_cast<std::uint8_t>(listings_ | kind); }
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update();
  virtual void onDisable() {}
  virtual void onDestroy() {}

 private:
  friend class Object;
  friend class Runtime;
  friend class ComponentRegistry;
  static const std::string& unregisteredName();

  Object* object_ = nullptr;
  // The registry's own copy of the name: its entries live as long as the program.
  const std::string* className_ = nullptr;
  std::uint64_t attachSerial_ = 0;
  std::uint8_t listings_ = kNotListed;
  bool wantsUpdates_ = true;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // onEnable ran without its onDisable yet
  bool destroyRequested_ = false;
  bool destroyedCalled_ = false;
};

}  // namespace engine

#include "engine/objects/Object.h"

template <class T>
T* engine::Component::getComponent() const {
  return object_ ? object_->getComponent<T>() : nullptr;
}
