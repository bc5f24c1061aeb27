#pragma once
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Handle.h"
#include "engine/objects/Object.h"
#include "engine/base/Vector.h"

namespace world {

// Base of the mutable values that travel through events (IntObject, DamageObject,
// WeightedActionList): handlers change them in place and the sender reads them back.
class EventCarrier {
 public:
  virtual ~EventCarrier() = default;
};

// The instance id of the board object that started a deferred action.
struct InstanceIdArg {
  engine::InstanceId id = 0;
};

using EventValue = std::variant<std::monostate, engine::Handle<engine::Component>, engine::Handle<engine::Object>,
                                int, bool, float, std::string, std::shared_ptr<EventCarrier>, InstanceIdArg,
                                engine::Vec3>;

// The one ordered list of values an event carries, shared by every handler of a dispatch.
// Reads are checked: a missing position or a value of another type is a logged content
// error and reads as none.
class EventArgs {
 public:
  EventArgs() = default;
  template <class... V>
    requires(sizeof...(V) > 0 && (!std::is_same_v<std::decay_t<V>, EventArgs> && ...))
  explicit EventArgs(V&&... values) {
    (add(std::forward<V>(values)), ...);
  }

  std::size_t size() const { return values_.size(); }
  bool empty() const { return values_.empty(); }

  void add(engine::Component* component) { values_.emplace_back(engine::Handle<engine::Component>(component)); }
  void add(engine::Object* object) { values_.emplace_back(engine::Handle<engine::Object>(object)); }
  void add(int value) { values_.emplace_back(value); }
  void add(bool value) { values_.emplace_back(value); }
  void add(float value) { values_.emplace_back(value); }
  void add(const char* value) { values_.emplace_back(std::string(value)); }
  void add(std::string value) { values_.emplace_back(std::move(value)); }
  void add(InstanceIdArg value) { values_.emplace_back(value); }
  void add(engine::Vec3 value) { values_.emplace_back(value); }
  template <class C>
    requires std::is_base_of_v<EventCarrier, C>
  void add(std::shared_ptr<C> carrier) {
    values_.emplace_back(std::static_pointer_cast<EventCarrier>(std::move(carrier)));
  }
  template <class C>
    requires(std::is_base_of_v<engine::Component, C> && !std::is_same_v<C, engine::Component>)
  void add(C* component) {
    add(static_cast<engine::Component*>(component));
  }

  // A component (an Entity, a Square, a Loot...) or a carrier at a position; null when
  // absent, destroyed or of another type. An entity argument also answers for any component
  // of its object, so a handler can ask for the Square or the Character it needs.
  template <class T>
  T* get(std::size_t index) const {
    if constexpr (std::is_base_of_v<EventCarrier, T>) {
      const EventValue* value = at(index, "a carrier");
      if (!value) return nullptr;
      auto* carrier = std::get_if<std::shared_ptr<EventCarrier>>(value);
      T* found = carrier ? dynamic_cast<T*>(carrier->get()) : nullptr;
      if (!found) mismatch(index, "a carrier of the expected kind");
      return found;
    } else if constexpr (std::is_base_of_v<engine::Component, T>) {
      const EventValue* value = at(index, "a component");
      if (!value) return nullptr;
      auto* handle = std::get_if<engine::Handle<engine::Component>>(value);
      engine::Component* c = handle ? handle->get() : nullptr;
      if (!c) {
        if (!handle) mismatch(index, "a component");
        return nullptr;
      }
      if (auto* t = dynamic_cast<T*>(c)) return t;
      if (auto* t = c->object()->getComponent<T>()) return t;
      mismatch(index, "a component of the expected class");
      return nullptr;
    } else {
      static_assert(std::is_base_of_v<EventCarrier, T> || std::is_base_of_v<engine::Component, T>,
                    "read plain values with integer(), boolean() and the like");
      return nullptr;
    }
  }
  std::shared_ptr<EventCarrier> carrier(std::size_t index) const;
  engine::Object* object(std::size_t index) const;
  std::optional<int> integer(std::size_t index) const;
  std::optional<bool> boolean(std::size_t index) const;
  std::optional<float> number(std::size_t index) const;
  std::optional<std::string> string(std::size_t index) const;
  std::optional<engine::InstanceId> instanceId(std::size_t index) const;
  std::optional<engine::Vec3> vector(std::size_t index) const;

  const std::vector<EventValue>& values() const { return values_; }

 private:
  const EventValue* at(std::size_t index, const char* expected) const;
  static void mismatch(std::size_t index, const char* expected);

  std::vector<EventValue> values_;
};

}  // namespace world
