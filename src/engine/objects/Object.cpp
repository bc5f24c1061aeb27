/*
 * Implements the object tree: parent links, transforms, activation and attached components.
 * setActive() and setParent() compare the effective active state before and after the change, and
 * only a difference travels down through propagateActivation(), which enables or disables each
 * component and tells the runtime. Hooks run inside these calls and may change the tree, so flags
 * and links are updated before a hook sees them. World transforms are not stored but worked out
 * from the parent chain on each request.
 */
#include "engine/objects/Object.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <cstdint>
#include <unordered_map>

#include "engine/objects/Component.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Runtime.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

Vec3 rotateZ(Vec3 v, float degrees) {
  // Skipping a zero angle saves the trigonometry and returns the vector exactly. Positive angles
  // turn x towards y: (1, 0) by 90 degrees becomes (0, 1).
  if (degrees == 0) return v;
  float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// Whether a component of one class is also of a looked-up type, and where that part lies in it:
// the same for every component of the class, so the type test runs once per pair of types.
// Keyed by the type records' addresses: a type with two records only takes two entries.
struct TypePair {
  const std::type_info* asked;
  const std::type_info* actual;
  bool operator==(const TypePair&) const = default;
};

struct TypePairHash {
  std::size_t operator()(const TypePair& pair) const {
    const auto asked = reinterpret_cast<std::uintptr_t>(pair.asked);
    const auto actual = reinterpret_cast<std::uintptr_t>(pair.actual);
    // The factor makes the two addresses count differently, so a pair and its swapped twin do not
    // simply share a hash.
    return std::hash<std::uintptr_t>()(asked * 31 + actual);
  }
};

// Zero cannot mark a failed cast, because a part at the very start of the component has offset 0.
constexpr std::ptrdiff_t kNotOfType = PTRDIFF_MIN;

void* castTo(const std::type_info& type, Component* component, void* (*test)(Component*)) {
  static std::unordered_map<TypePair, std::ptrdiff_t, TypePairHash> offsets;
  // A new pair starts as not of the type, so a failed test is remembered as well. If the first
  // component of a class has the part 16 bytes in, later ones of that class get their address plus
  // 16 without a test.
  auto [at, isNew] = offsets.try_emplace(TypePair{&type, &typeid(*component)}, kNotOfType);
  if (isNew)
    if (void* cast = test(component))
      at->second = static_cast<char*>(cast) - reinterpret_cast<char*>(component);
  return at->second == kNotOfType ? nullptr : reinterpret_cast<char*>(component) + at->second;
}
}  // namespace

Object* Object::create(const std::string& name, Object* parent) {
  return Runtime::current().createObject(name, parent);
}

Object::Object(Runtime& runtime, InstanceId id) : runtime_(runtime), instanceId_(id) {}

Object::~Object() = default;

bool Object::activeInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void Object::setActive(bool active) {
  // Under an inactive parent the flag still changes, but the effective state does not, so no hook
  // runs. The new flag takes effect once the parent becomes active.
  if (active_ == active) return;
  bool wasActive = activeInHierarchy();
  active_ = active;
  bool isActive = activeInHierarchy();
  if (wasActive != isActive) propagateActivation(isActive);
}

void Object::propagateActivation(bool becameActive) {
  // Indexed, with the size read again on each pass, because a hook may attach a component and make
  // the vector reallocate.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (becameActive) {
      enableComponent(c);
    } else {
      disableComponent(c);
      // Called even for a component that was not enabled, for which disableComponent() returns
      // early.
      runtime_.routines().stopAll(c);
    }
  }
  if (children_.empty()) return;
  // The children as they are now (a hook may add or remove some): kept on one shared stack
  // instead of a copy per object, as a whole tree changes at once.
  static thread_local std::vector<Object*> pending;
  // Each call owns the slice from `from` to `to`. With three children at 0 to 2, a nested call
  // pushes from 3 on and cuts back to 3 before it returns. Access is by index because nested
  // pushes may reallocate the stack.
  const std::size_t from = pending.size();
  pending.insert(pending.end(), children_.begin(), children_.end());
  const std::size_t to = pending.size();
  // An inactive child's subtree was not active and stays so.
  for (std::size_t i = from; i < to; ++i)
    if (Object* child = pending[i]; child->active_) child->propagateActivation(becameActive);
  pending.resize(from);
}

void Object::enableComponent(Component& c) {
  if (c.destroyRequested_) return;
  if (!c.awoken_) {
    // Set before the hook, so awake() runs once even if it causes this method to be entered again.
    // A component that is switched off still awakes here; only onEnable() waits for enabled_.
    c.awoken_ = true;
    c.awake();
  }
  // The state is tested after awake(), which may have switched the component or its object off.
  if (c.enabled_ && !c.enabledCalled_ && activeInHierarchy()) {
    // Marked before onEnable(), so a nested activation does not call the hook twice and a nested
    // deactivation finds something to undo.
    c.enabledCalled_ = true;
    runtime_.componentEnabled(c);
    c.onEnable();
  }
}

void Object::disableComponent(Component& c) {
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  runtime_.componentDisabled(c);
  c.onDisable();
}

void Object::setParent(Object* parent, bool keepWorldPosition) {
  // Moving an object under itself or a descendant would close a loop, and the walks up the parent
  // chain would never end.
  if (parent == parent_ || parent == this || (parent && parent->isDescendantOf(this))) return;
  // The world transform is only worked out when it is kept: a copy of a template reparents
  // every object it makes.
  Vec3 world, worldScaleBefore;
  float worldRotationBefore = 0;
  if (keepWorldPosition) {
    world = worldPosition();
    worldScaleBefore = worldScale();
    worldRotationBefore = worldRotation();
  }
  // Must be read while the old parent is still linked, as it depends on the old ancestors.
  bool wasActive = activeInHierarchy();
  if (parent_) parent_->forgetChild(*this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorldPosition) {
    Vec3 parentScale = parent_ ? parent_->worldScale() : Vec3{1, 1, 1};
    // A world scale of 6 under a parent scale of 2 becomes a local 3. An axis on which the
    // parent's scale is 0 cannot be restored and is set to 0.
    localScale = {parentScale.x ? worldScaleBefore.x / parentScale.x : 0,
                  parentScale.y ? worldScaleBefore.y / parentScale.y : 0,
                  parentScale.z ? worldScaleBefore.z / parentScale.z : 0};
    localRotation = worldRotationBefore - (parent_ ? parent_->worldRotation() : 0);
    setWorldPosition(world);
  }
  // Activation hooks run last, so they see the new parent and the final transform.
  bool isActive = activeInHierarchy();
  if (wasActive != isActive) propagateActivation(isActive);
}

void Object::forgetChild(const Object& child) {
  // The newest child mostly leaves first (a subtree goes back to front).
  if (!children_.empty() && children_.back() == &child) children_.pop_back();
  else if (auto at = std::find(children_.begin(), children_.end(), &child); at != children_.end()) children_.erase(at);
}

Object* Object::findChild(const std::string& childName) const {
  // Looks at direct children only; among equal names, the first in child order wins.
  for (Object* child : children_)
    if (child->name == childName) return child;
  return nullptr;
}

Object* Object::findByPath(const std::string& path) const {
  const Object* current = this;
  std::string_view rest = path;
  // Goes down one name per pass: "Panel/Title" finds child Panel, then its child Title. An empty
  // path gives this object itself, and empty parts from extra slashes are skipped.
  while (current && !rest.empty()) {
    const auto slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    if (part.empty()) continue;
    const auto& children = current->children_;
    auto named = std::find_if(children.begin(), children.end(), [part](const Object* c) { return c->name == part; });
    current = named == children.end() ? nullptr : *named;
  }
  return const_cast<Object*>(current);
}

bool Object::isDescendantOf(const Object* ancestor) const {
  // Starts at the parent, so an object is not its own descendant; setParent() tests that case
  // separately.
  for (const Object* o = parent_; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

Vec3 Object::transformPoint(Vec3 local) const {
  // Scale, then rotation, then offset, then the same in each ancestor. With scale 2, rotation 90
  // and position (5, 0), the point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
  Vec3 scaled{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
  Vec3 inParent = rotateZ(scaled, localRotation) + localPosition;
  return parent_ ? parent_->transformPoint(inParent) : inParent;
}

Vec3 Object::inverseTransformPoint(Vec3 world) const {
  // Undoes transformPoint() from the root down, with the steps reversed: (5, 2) in the same
  // example goes back to (0, 2), (2, 0) and (1, 0). An axis with scale 0 has lost its value and
  // gives 0.
  Vec3 inParent = parent_ ? parent_->inverseTransformPoint(world) : world;
  Vec3 unrotated = rotateZ(inParent - localPosition, -localRotation);
  return {localScale.x ? unrotated.x / localScale.x : 0, localScale.y ? unrotated.y / localScale.y : 0,
          localScale.z ? unrotated.z / localScale.z : 0};
}

Vec3 Object::worldPosition() const {
  return parent_ ? parent_->transformPoint(localPosition) : localPosition;
}

void Object::setWorldPosition(Vec3 position) {
  // Converted through the parent's transform only, so the object's own scale and rotation have no
  // influence.
  localPosition = parent_ ? parent_->inverseTransformPoint(position) : position;
}

Vec3 Object::worldScale() const {
  Vec3 s = localScale;
  // A plain product per axis; rotations between the levels are not taken into account.
  for (const Object* o = parent_; o; o = o->parent_)
    s = {s.x * o->localScale.x, s.y * o->localScale.y, s.z * o->localScale.z};
  return s;
}

float Object::worldRotation() const {
  float r = localRotation;
  // Angles are summed without wrapping, so 270 under 180 gives 450.
  for (const Object* o = parent_; o; o = o->parent_) r += o->localRotation;
  return r;
}

Component* Object::attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->object_ = this;
  // Object and serial form the sort key in ComponentList, so both must be set before
  // enableComponent() can report the component to the runtime.
  raw->attachSerial_ = runtime_.nextAttachSerial();
  if (!raw->className_) raw->className_ = ComponentRegistry::instance().registeredName(*raw);
  components_.push_back(std::move(component));
  // The component is already in components_, so awake() can find it through this object. On an
  // inactive object, awake() waits until the object becomes active.
  if (activeInHierarchy()) enableComponent(*raw);
  return raw;
}

void Object::reserveComponents(std::size_t count) { components_.reserve(count); }

const std::vector<void*>& Object::componentsOfType(const std::type_info& type, TypeTest test) const {
  TypeLookup* lookup = nullptr;
  // Each asked type has its own cached list. `tested` counts the leading components already
  // checked: with 3 tested of 5, only indices 3 and 4 are checked now. The returned reference is
  // to that cache, so its contents change as components come and go.
  for (TypeLookup& l : typeLookups_)
    if (l.type == &type) lookup = &l;
  if (!lookup) lookup = &typeLookups_.emplace_back(TypeLookup{&type, test, 0, {}});
  // Components only join at the end, so the ones not yet tested are the newest.
  for (; lookup->tested < components_.size(); ++lookup->tested)
    if (void* t = castTo(type, components_[lookup->tested].get(), test)) lookup->found.push_back(t);
  return lookup->found;
}

void Object::componentRemoved(std::size_t index) {
  // Needs the component still alive and in its place, since the cast reads its actual type.
  Component* c = components_[index].get();
  for (TypeLookup& lookup : typeLookups_) {
    // A component this lookup has not tested yet is not in its list or its count.
    if (index >= lookup.tested) continue;
    if (void* t = castTo(*lookup.type, c, lookup.test)) std::erase(lookup.found, t);
    // Later components move down one place: with 4 tested and index 1 removed, the first 3 are the
    // tested ones. Without this, the next new component would be skipped.
    --lookup.tested;
  }
}

Component* Object::getComponentByClassName(const std::string& className) const {
  for (const auto& c : components_)
    if (c->className() == className) return c.get();
  return nullptr;
}

bool Object::destroyRequestedInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (o->destroyRequested_) return true;
  return false;
}

void Object::destroy() {
  if (destroyRequested_) return;
  // Set first, so repeated calls make one request. Nothing is freed here; the runtime receives the
  // request, and destroyRequestedInHierarchy() reports it for the whole subtree at once.
  destroyRequested_ = true;
  runtime_.requestDestroy(*this);
}

}  // namespace engine
