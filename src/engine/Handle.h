#pragma once
#include <memory>

namespace engine {

// Base of everything a Handle can point at. Its token is cleared when it is finally
// destroyed, so every handle reads as none from then on.
class Trackable {
 public:
  Trackable() : token_(std::make_shared<Trackable*>(this)) {}
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;
  virtual ~Trackable() { *token_ = nullptr; }

  const std::shared_ptr<Trackable*>& token() const { return token_; }

 private:
  std::shared_ptr<Trackable*> token_;
};

// A weak reference to an object or a component.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) {
    if (target) {
      token_ = static_cast<const Trackable*>(target)->token();
      target_ = target;
    }
  }
  template <class U>
  Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}

  T* get() const {
    auto token = token_.lock();
    return token && *token ? target_ : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  std::weak_ptr<Trackable*> token_;
  T* target_ = nullptr;
};

}  // namespace engine
