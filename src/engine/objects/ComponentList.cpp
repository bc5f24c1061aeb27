/*
 * Keeps components in a vector sorted by object id and then attach serial, so a frame visits them
 * in update order. insert() appends when the key is the highest and otherwise finds the place by
 * binary search. erase() pops the last entry, or leaves a hole that still carries its key, so the
 * vector stays sorted and searchable. Every erase that empties the back also removes the holes
 * before it, so the last entry is always a live component.
 */
#include "engine/objects/ComponentList.h"

#include <algorithm>

#include "engine/objects/Component.h"

namespace engine {

std::size_t ComponentList::position(const Component& component) const {
  const InstanceId object = component.object()->instanceId();
  const std::uint64_t serial = component.attachSerial();
  // Finds the first entry whose key is not lower: with keys (4,7) and (6,2), component (4,9) gets
  // index 1. That may be a neighbour's entry or the end, which is why callers follow up with
  // holds().
  auto at = std::lower_bound(entries_.begin(), entries_.end(), object, [serial](const Entry& e, InstanceId o) {
    return e.object != o ? e.object < o : e.serial < serial;
  });
  return static_cast<std::size_t>(at - entries_.begin());
}

bool ComponentList::holds(std::size_t at, const Component& component) const {
  return at < entries_.size() && entries_[at].serial == component.attachSerial();
}

void ComponentList::insert(Component& component) {
  const Entry entry{component.object()->instanceId(), component.attachSerial(), &component};
  // Objects are made in id order, so a new component mostly goes last.
  if (entries_.empty() || entries_.back().object < entry.object ||
      (entries_.back().object == entry.object && entries_.back().serial < entry.serial)) {
    entries_.push_back(entry);
    return;
  }
  const std::size_t at = position(component);
  if (holds(at, component)) {
    // The component's own hole is still here, so it is filled again instead of adding a second
    // entry with the same key.
    if (!entries_[at].component) --holes_;
    entries_[at].component = &component;
    return;
  }
  entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), entry);
}

void ComponentList::erase(const Component& component) {
  // A subtree is destroyed children first, the newest last: its entries leave from the end.
  if (!entries_.empty() && entries_.back().component == &component) {
    entries_.pop_back();
    dropTrailingHoles();
    return;
  }
  // A guess by pointer near the last departure comes first, and the binary search runs only when
  // that misses. A stale lastLeft_ therefore costs time but never a wrong result.
  std::size_t at = nearLastLeft(component);
  if (at == entries_.size()) {
    at = position(component);
    if (!holds(at, component) || !entries_[at].component) return;
  }
  entries_[at].component = nullptr;
  lastLeft_ = at;
  // With 6 entries the third hole triggers the squeeze, since 3 * 2 >= 6.
  if (++holes_ * 2 >= entries_.size()) squeeze();
}

std::size_t ComponentList::nearLastLeft(const Component& component) const {
  constexpr std::size_t kBefore = 16, kAfter = 4;
  const std::size_t from = lastLeft_ > kBefore ? lastLeft_ - kBefore : 0;
  // lastLeft_ may lie past the end after pops, hence the clamp. With lastLeft_ 20 and enough
  // entries, indices 23 down to 4 are tried; when `to` is not above `from`, the loop does not run.
  const std::size_t to = std::min(lastLeft_ + kAfter, entries_.size());
  for (std::size_t at = to; at-- > from;)
    if (entries_[at].component == &component) return at;
  return entries_.size();
}

void ComponentList::dropTrailingHoles() {
  for (; !entries_.empty() && !entries_.back().component; --holes_) entries_.pop_back();
}

bool ComponentList::contains(const Component& component) const {
  const std::size_t at = position(component);
  return holds(at, component) && entries_[at].component;
}

void ComponentList::squeeze() {
  std::erase_if(entries_, [](const Entry& e) { return e.component == nullptr; });
  holes_ = 0;
  lastLeft_ = entries_.size();
}

}  // namespace engine
