#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/objects/FieldCodecs.h"
#include "engine/objects/ObjectRef.h"

namespace engine {

class Component;
class Object;

// Where a template value came from, for error messages: the file and the JSON pointer.
struct FieldContext {
  std::string source;
  std::string pointer;
  // ObjectRef fields waiting for the whole tree to exist, each with the root its path starts
  // from: the root of the template that wrote it (a nested template's paths are its own).
  Object* referenceRoot = nullptr;
  std::vector<std::pair<ObjectRef*, Object*>> pendingRefs;
  std::string where(const std::string& field) const { return source + "#" + pointer + "/" + field; }
};

// A component field's value, read from its template once and set on every new component.
class FieldValue {
 public:
  virtual ~FieldValue() = default;
  virtual void apply(Component& target, FieldContext& context) const = 0;
};

// The values of a component record, in the record's order. Not well typed when a value had
// the wrong JSON type for its field; that value is left out.
struct CompiledFields {
  std::vector<std::unique_ptr<const FieldValue>> values;
  bool wellTyped = true;

  void apply(Component& target, FieldContext& context) const {
    for (const auto& value : values) value->apply(target, context);
  }
};

// The reader's message without its "[json.exception...] " prefix, for content errors.
inline std::string jsonErrorText(const nlohmann::json::exception& e) {
  const std::string what = e.what();
  const auto end = what.find("] ");
  return what.starts_with("[json.exception.") && end != std::string::npos ? what.substr(end + 2) : what;
}

// Reads a field's value from JSON; throws nlohmann::json::exception when its type is wrong.
// Numbers are strict: a flag takes only true or false, a whole number no fraction, and no
// number takes a flag.
template <class M>
M decodeField(const nlohmann::json& value) {
  if constexpr (std::is_same_v<M, bool>) {
    if (!value.is_boolean()) throw nlohmann::json::type_error::create(302, "expected true or false", &value);
  } else if constexpr (std::is_integral_v<M>) {
    if (!value.is_number_integer()) throw nlohmann::json::type_error::create(302, "expected a whole number", &value);
  } else if constexpr (std::is_floating_point_v<M>) {
    if (!value.is_number()) throw nlohmann::json::type_error::create(302, "expected a number", &value);
  }
  return value.get<M>();
}

template <>
inline ObjectRef decodeField<ObjectRef>(const nlohmann::json& value) {
  ObjectRef ref;
  ref.path = value.get<std::string>();
  return ref;
}

template <>
inline std::vector<ObjectRef> decodeField<std::vector<ObjectRef>>(const nlohmann::json& value) {
  if (!value.is_array()) throw nlohmann::json::type_error::create(302, "expected an array of paths", &value);
  std::vector<ObjectRef> refs;
  refs.reserve(value.size());
  for (const auto& path : value) refs.push_back(decodeField<ObjectRef>(path));
  return refs;
}

// The value of member M of C (a base of the component class T, or T itself).
template <class T, class C, class M>
class MemberValue final : public FieldValue {
 public:
  MemberValue(M C::*member, M value) : member_(member), value_(std::move(value)) {}

  void apply(Component& target, FieldContext& context) const override {
    assign(static_cast<C&>(static_cast<T&>(target)).*member_, context);
  }

 private:
  template <class V>
  void assign(V& member, FieldContext&) const {
    member = value_;
  }
  void assign(ObjectRef& member, FieldContext& context) const { refer(member, value_.path, context); }
  void assign(std::vector<ObjectRef>& member, FieldContext& context) const {
    member.clear();
    member.resize(value_.size());
    for (std::size_t i = 0; i < value_.size(); ++i) refer(member[i], value_[i].path, context);
  }
  static void refer(ObjectRef& member, const std::string& path, FieldContext& context) {
    member.path = path;
    context.pendingRefs.emplace_back(&member, context.referenceRoot);
  }

  M C::*member_;
  M value_;
};

}  // namespace engine
