#pragma once
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/objects/Component.h"
#include "engine/objects/Object.h"
#include "world/core/EventArgs.h"

namespace effects {

// Reads one event argument as a handler's parameter type. An empty optional means the value
// does not fit the parameter (a content error); a pointer parameter may read as null when the
// value is a reference to something that is gone or was sent as none.
template <class T>
struct EffectArgument;

// A component of the referenced object (an entity, a square, a loot...).
template <class T>
  requires std::is_base_of_v<engine::Component, T>
struct EffectArgument<T*> {
  static constexpr const char* kind = "a board object";
  static std::optional<T*> read(const world::EventValue& value) {
    engine::Object* object = nullptr;
    if (auto* handle = std::get_if<engine::Handle<engine::Component>>(&value)) {
      engine::Component* component = handle->get();
      if (!component) return static_cast<T*>(nullptr);
      if (auto* t = dynamic_cast<T*>(component)) return t;
      object = component->object();
    } else if (auto* handle = std::get_if<engine::Handle<engine::Object>>(&value)) {
      object = handle->get();
      if (!object) return static_cast<T*>(nullptr);
    } else if (std::holds_alternative<std::monostate>(value)) {
      return static_cast<T*>(nullptr);
    } else {
      return std::nullopt;
    }
    if (T* t = object->getComponent<T>()) return t;
    return std::nullopt;
  }
};

template <>
struct EffectArgument<engine::Object*> {
  static constexpr const char* kind = "an object";
  static std::optional<engine::Object*> read(const world::EventValue& value) {
    if (auto* handle = std::get_if<engine::Handle<engine::Object>>(&value)) return handle->get();
    if (auto* handle = std::get_if<engine::Handle<engine::Component>>(&value))
      return handle->get() ? handle->get()->object() : nullptr;
    if (std::holds_alternative<std::monostate>(value)) return static_cast<engine::Object*>(nullptr);
    return std::nullopt;
  }
};

// A mutable carrier (a DamageObject, a WeightedActionList, a SquareList...).
template <class C>
  requires std::is_base_of_v<world::EventCarrier, C>
struct EffectArgument<C*> {
  static constexpr const char* kind = "a carrier of the expected kind";
  static std::optional<C*> read(const world::EventValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return static_cast<C*>(nullptr);
    auto* carrier = std::get_if<std::shared_ptr<world::EventCarrier>>(&value);
    if (!carrier) return std::nullopt;
    if (!*carrier) return static_cast<C*>(nullptr);
    if (auto* c = dynamic_cast<C*>(carrier->get())) return c;
    return std::nullopt;
  }
};

template <class V>
struct PlainEffectArgument {
  static std::optional<V> read(const world::EventValue& value) {
    if (auto* v = std::get_if<V>(&value)) return *v;
    return std::nullopt;
  }
};

template <>
struct EffectArgument<world::InstanceIdArg> : PlainEffectArgument<world::InstanceIdArg> {
  static constexpr const char* kind = "an instance id";
};
template <>
struct EffectArgument<int> : PlainEffectArgument<int> {
  static constexpr const char* kind = "an integer";
};
template <>
struct EffectArgument<bool> : PlainEffectArgument<bool> {
  static constexpr const char* kind = "a boolean";
};
template <>
struct EffectArgument<std::string> : PlainEffectArgument<std::string> {
  static constexpr const char* kind = "a text";
};

}  // namespace effects
