#pragma once
#include <memory>
#include <vector>

#include "engine/objects/Object.h"

namespace engine {

// The runtime's objects by instance id, in id order. Ids only grow, so a new object goes last
// and a lookup is a binary search; a destroyed one leaves a hole, squeezed out once the holes
// are as many as the objects left. A whole board comes and goes each stage: a tree of nodes
// would allocate and rebalance for every object.
class ObjectTable {
 public:
  // The object's id is above every id the table has held.
  void add(std::unique_ptr<Object> object);
  Object* find(InstanceId id) const;
  // Frees the object, once it is out of the table.
  void remove(InstanceId id);
  void clear();
  std::size_t size() const { return entries_.size() - holes_; }

  // Calls `visit` with each object in id order.
  template <class Visit>
  void forEach(Visit visit) const {
    for (const Entry& entry : entries_)
      if (entry.object) visit(entry.object.get());
  }

 private:
  struct Entry {
    InstanceId id;
    std::unique_ptr<Object> object;  // null for a hole
  };
  std::size_t position(InstanceId id) const;

  std::vector<Entry> entries_;
  std::size_t holes_ = 0;
};

}  // namespace engine
