#pragma once
#include <vector>

namespace engine {

class Component;

// Components kept in update order: objects in creation order, each object's components in
// attach order. The runtime keeps one for the components that have yet to start and one for
// those that want an update every frame, so a frame visits only those.
class ComponentList {
 public:
  void insert(Component& component);
  void erase(const Component& component);
  bool contains(const Component& component) const;
  bool empty() const { return items_.empty(); }
  std::size_t size() const { return items_.size(); }
  const std::vector<Component*>& items() const { return items_; }

 private:
  std::vector<Component*>::const_iterator position(const Component& component) const;

  std::vector<Component*> items_;
};

}  // namespace engine
