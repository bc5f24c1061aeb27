#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/objects/BlockPool.h"
#include "engine/objects/Handle.h"
#include "engine/base/Vector.h"

namespace engine {

class Component;
class Runtime;

using InstanceId = std::int64_t;

// A node of the scene: name, tag, active flag, parent and children, a transform and an
// ordered list of components. Objects are owned by the Runtime; create them with create().
class Object : public Trackable {
 public:
  static Object* create(const std::string& name, Object* parent = nullptr);
  ~Object() override;
  // Boards come and go by the hundred objects: their memory is kept for the next ones.
  static void* operator new(std::size_t size) { return BlockPool::allocate(size); }
  static void operator delete(void* block, std::size_t size) { BlockPool::release(block, size); }

  InstanceId instanceId() const { return instanceId_; }
  Runtime& runtime() const { return runtime_; }
  std::string name;
  std::string tag;
  // Kept when the scene changes (objects that live across scenes).
  bool persistent = false;

  // --- activity
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void setActive(bool active);

  // --- hierarchy
  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  void setParent(Object* parent, bool keepWorldPosition = true);
  Object* findChild(const std::string& childName) const;
  // A descendant by a path of names joined by "/" ("Head/Eyes"); "" is this object.
  Object* findByPath(const std::string& path) const;
  bool isDescendantOf(const Object* ancestor) const;

  // --- transform: position, rotation about z in degrees, scale; world values derived
  Vec3 localPosition;
  float localRotation = 0;
  // A turn about the vertical axis, in degrees: a flat picture seen edge-on narrows.
  float localRotationY = 0;
  Vec3 localScale{1, 1, 1};
  Vec3 worldPosition() const;
  void setWorldPosition(Vec3 position);
  Vec3 worldScale() const;
  float worldRotation() const;
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;

  // --- components
  template <class T, class... A>
  T* addComponent(A&&... args) {
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = component.get();
    attach(std::move(component));
    return raw;
  }
  Component* attach(std::unique_ptr<Component> component);
  // Room for this many components, for a copy that knows how many it attaches.
  void reserveComponents(std::size_t count);
  // Every component in attach order, those being removed this frame included.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T>
  T* getComponent() const {
    const auto& found = componentsOfType<T>();
    return found.empty() ? nullptr : static_cast<T*>(found.front());
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> found;
    getComponents(found);
    return found;
  }
  // Fills `found` (emptied first), keeping its storage: for lookups made very often.
  template <class T>
  void getComponents(std::vector<T*>& found) const {
    found.clear();
    for (void* c : componentsOfType<T>()) found.push_back(static_cast<T*>(c));
  }
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (Object* child : children_)
      if (auto* t = child->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    collectInChildren(found, includeInactive);
    return found;
  }
  template <class T>
  T* getComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_)
      if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
  }
  Component* getComponentByClassName(const std::string& className) const;

  // --- lifetime: destroyed with its subtree at the end of the frame
  void destroy();
  bool destroyRequested() const { return destroyRequested_; }
  // It or an ancestor is to be destroyed at the end of the frame.
  bool destroyRequestedInHierarchy() const;

 private:
  friend class Runtime;
  friend class Component;
  explicit Object(Runtime& runtime, InstanceId id);

  template <class T>
  void collectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (void* c : componentsOfType<T>()) found.push_back(static_cast<T*>(c));
    for (Object* child : children_) child->collectInChildren(found, includeInactive);
  }
  // The components of one type, as the type's own pointers: each component is tested once per
  // type asked for, when that type is next asked for after it joined; a type test per component
  // is too slow for lookups made every event, and so is testing on every join.
  using TypeTest = void* (*)(Component*);
  struct TypeLookup {
    const std::type_info* type;
    TypeTest test;
    std::size_t tested;  // how many of the list's first components were tested
    std::vector<void*> found;
  };
  template <class T>
  const std::vector<void*>& componentsOfType() const {
    return componentsOfType(typeid(T), [](Component* c) -> void* { return dynamic_cast<T*>(c); });
  }
  const std::vector<void*>& componentsOfType(const std::type_info& type, TypeTest test) const;
  // Called before the component at `index` leaves the list.
  void componentRemoved(std::size_t index);
  void propagateActivation(bool becameActive);
  void forgetChild(const Object& child);
  void enableComponent(Component& c);
  void disableComponent(Component& c);

  Runtime& runtime_;
  InstanceId instanceId_;
  bool active_ = true;
  bool destroyRequested_ = false;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  mutable std::vector<TypeLookup> typeLookups_;
};

}  // namespace engine
