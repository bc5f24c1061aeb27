/*
 * Looks objects up by binary search in a vector kept sorted by id, which holds because add()
 * appends growing ids. Removal empties an entry in place, so the others keep their order.
 */
#include "engine/objects/ObjectTable.h"

#include <algorithm>

namespace engine {

void ObjectTable::add(std::unique_ptr<Object> object) {
  const InstanceId id = object->instanceId();
  entries_.push_back(Entry{id, std::move(object)});
}

std::size_t ObjectTable::position(InstanceId id) const {
  auto at = std::lower_bound(entries_.begin(), entries_.end(), id, [](const Entry& e, InstanceId i) { return e.id < i; });
  return static_cast<std::size_t>(at - entries_.begin());
}

Object* ObjectTable::find(InstanceId id) const {
  const std::size_t at = position(id);
  return at < entries_.size() && entries_[at].id == id ? entries_[at].object.get() : nullptr;
}

void ObjectTable::remove(InstanceId id) {
  const std::size_t at = position(id);
  if (at >= entries_.size() || entries_[at].id != id || !entries_[at].object) return;
  // Freed after the table is whole again: its destructor must not see it half changed.
  std::unique_ptr<Object> leaving = std::move(entries_[at].object);
  ++holes_;
  while (!entries_.empty() && !entries_.back().object) {
    entries_.pop_back();
    --holes_;
  }
  // Trailing holes are already gone, so these lie between live objects: 3 holes among 6 entries
  // squeeze the table, 2 among 6 do not.
  if (holes_ > 0 && holes_ * 2 >= entries_.size()) {
    std::erase_if(entries_, [](const Entry& e) { return !e.object; });
    holes_ = 0;
  }
}

void ObjectTable::clear() {
  // The objects are freed on return, when the table is already empty, so a find() from a
  // destructor gives null.
  auto leaving = std::move(entries_);
  entries_.clear();
  holes_ = 0;
}

}  // namespace engine
