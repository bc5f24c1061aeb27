#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/objects/TrackingSlots.h"

namespace engine {

// Base of everything a Handle can point at. Its slot's generation moves on when it is finally
// destroyed, so every handle reads as none from then on.
class Trackable {
 public:
  Trackable() : slot_(TrackingSlots::acquire()) {}
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;
  virtual ~Trackable() { TrackingSlots::release(slot_); }

  std::uint32_t trackingSlot() const { return slot_; }

 private:
  std::uint32_t slot_;
};

// A weak reference to an object or a component.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) {
    if (target) {
      slot_ = static_cast<const Trackable*>(target)->trackingSlot();
      generation_ = TrackingSlots::generation(slot_);
      target_ = target;
    }
  }
  template <class U>
  Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}

  T* get() const { return target_ && TrackingSlots::generation(slot_) == generation_ ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* target_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
