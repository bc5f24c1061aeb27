/*
 * Holds the binary search behind the sorted list. Insert, erase and contains ask position for the
 * component's place, then compare pointers to see whether it is already there.
 */
#include "engine/ComponentList.h"

#include <algorithm>

#include "engine/Component.h"

namespace engine {

namespace {
// Reads the owning object, so a component must be attached before any list call, and its ids must
// not change while listed.
bool before(const Component* a, const Component* b) {
  InstanceId objectA = a->object()->instanceId(), objectB = b->object()->instanceId();
  if (objectA != objectB) return objectA < objectB;
  return a->attachSerial() < b->attachSerial();
}
}  // namespace

std::vector<Component*>::const_iterator ComponentList::position(const Component& component) const {
  return std::lower_bound(items_.begin(), items_.end(), &component, before);
}

void ComponentList::insert(Component& component) {
  auto at = position(component);
  // A second insert of the same component changes nothing.
  if (at == items_.end() || *at != &component) items_.insert(at, &component);
}

void ComponentList::erase(const Component& component) {
  auto at = position(component);
  if (at != items_.end() && *at == &component) items_.erase(at);
}

bool ComponentList::contains(const Component& component) const {
  auto at = position(component);
  return at != items_.end() && *at == &component;
}

}  // namespace engine
