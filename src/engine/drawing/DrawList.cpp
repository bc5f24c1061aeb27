/*
 * Builds a frame's list of items and reduces it to one number. build lets the renderers that stay
 * append items through collect, then sorts; hash walks the list in its current order, so order
 * counts as well as content.
 */
#include "engine/drawing/DrawList.h"

#include <algorithm>
#include <cstring>

#include "engine/drawing/Renderer.h"
#include "engine/objects/Runtime.h"

namespace engine {

namespace {

// FNV-1a over the bytes of each value.
class Hasher {
 public:
  // Hashes the raw bytes of the value, so T must be trivially copyable and free of padding. That
  // is why hash adds an item's fields one by one.
  template <class T>
  void add(const T& value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    addBytes(bytes, sizeof(T));
  }
  // The length goes first, so "ab" then "c" differs from "a" then "bc".
  void add(const std::string& text) {
    add(text.size());
    addBytes(reinterpret_cast<const unsigned char*>(text.data()), text.size());
  }
  std::uint64_t value() const { return hash_; }

 private:
  void addBytes(const unsigned char* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
  }
  std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace

DrawList DrawList::build(const Runtime& runtime) {
  // The enabled renderers of the objects that stay; the sort puts them in drawing order, as
  // each renderer's creation number is its own.
  DrawList list;
  runtime.renderers().forEach([&list](const Component* component) {
    // The cast is unchecked: it relies on this list holding nothing but Renderers.
    const auto* renderer = static_cast<const Renderer*>(component);
    if (!renderer->destroyRequested() && !renderer->object()->destroyRequestedInHierarchy()) renderer->collect(list);
  });
  list.sort();
  return list;
}

void DrawList::sort() {
  std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.serial < b.serial;
  });
}

// A new DrawItem field that affects drawing must be added here, or changing it would not alter the
// value. The camera's view is not part of it.
std::uint64_t DrawList::hash() const {
  Hasher h;
  h.add(items_.size());
  for (const DrawItem& item : items_) {
    h.add(static_cast<int>(item.kind));
    h.add(static_cast<int>(item.space));
    h.add(item.layer);
    h.add(item.order);
    h.add(item.serial);
    h.add(item.center.x);
    h.add(item.center.y);
    h.add(item.size.x);
    h.add(item.size.y);
    h.add(item.end.x);
    h.add(item.end.y);
    h.add(item.rotation);
    h.add(item.color.r);
    h.add(item.color.g);
    h.add(item.color.b);
    h.add(item.color.a);
    h.add(item.sprite);
    h.add(item.text);
    h.add(item.flipX);
    h.add(item.flipY);
    h.add(item.clip.x);
    h.add(item.clip.y);
  }
  return h.value();
}

}  // namespace engine
