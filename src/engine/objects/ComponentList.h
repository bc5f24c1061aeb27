#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// Components kept in update order: objects in creation order, each object's components in
// attach order. The runtime keeps one for the components that have yet to start and one for
// those that want an update every frame, so a frame visits only those.
//
// Each entry keeps its order key, so leaving the list only empties the entry: a whole board
// destroyed at once would otherwise shift the rest of the list once per component. The holes
// are squeezed out once they are as many as the components left.
class ComponentList {
 public:
  void insert(Component& component);
  void erase(const Component& component);
  bool contains(const Component& component) const;
  bool empty() const { return size() == 0; }
  std::size_t size() const { return entries_.size() - holes_; }
  // Calls `visit` with each component in order.
  template <class Visit>
  void forEach(Visit visit) const {
    for (const Entry& entry : entries_)
      if (entry.component) visit(entry.component);
  }

 private:
  struct Entry {
    std::int64_t object;
    std::uint64_t serial;
    Component* component;
  };
  std::size_t position(const Component& component) const;
  // The component's entry near where the last one left, or entries_.size() when not there.
  std::size_t nearLastLeft(const Component& component) const;
  // The entry at `at` is the component's own (it may be empty).
  bool holds(std::size_t at, const Component& component) const;
  void squeeze();
  void dropTrailingHoles();

  std::vector<Entry> entries_;
  std::size_t holes_ = 0;
  // A subtree leaves from its newest object back, each object's components in order: the next
  // entry to leave is mostly a few places before the last one, found without a search.
  std::size_t lastLeft_ = 0;
};

}  // namespace engine
