#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/FieldCodecs.h"
#include "engine/ObjectRef.h"

namespace engine {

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

// The fields a component class declares once: name, member (its default is the member's
// initial value). A class lists them in `static void describeFields(engine::Fields<T>&)`.
template <class T>
class Fields {
 public:
  using Reader = std::function<void(T&, const nlohmann::json&, FieldContext&)>;

  // The member may belong to a base class of T, so a base can declare its own fields once.
  template <class M, class C>
    requires std::is_base_of_v<C, T>
  Fields& add(const std::string& name, M C::*member) {
    if (!readers_.count(name)) names_.push_back(name);
    readers_[name] = [member](T& target, const nlohmann::json& value, FieldContext& context) {
      read(static_cast<C&>(target).*member, value, context);
    };
    return *this;
  }
  const std::vector<std::string>& names() const { return names_; }
  const std::map<std::string, Reader>& readers() const { return readers_; }

 private:
  template <class M>
  static void read(M& member, const nlohmann::json& value, FieldContext&) {
    member = value.get<M>();
  }
  static void read(ObjectRef& member, const nlohmann::json& value, FieldContext& context) {
    member.path = value.get<std::string>();
    context.pendingRefs.emplace_back(&member, context.referenceRoot);
  }
  static void read(std::vector<ObjectRef>& member, const nlohmann::json& value, FieldContext& context) {
    member.clear();
    member.resize(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) read(member[i], value.at(i), context);
  }

  std::vector<std::string> names_;
  std::map<std::string, Reader> readers_;
};

// The closed table of component classes that templates may name.
class ComponentRegistry {
 public:
  struct Entry {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    // Sets the fields named in a template's component record; unknown or ill-typed fields
    // are logged errors and keep their defaults.
    std::function<void(Component&, const nlohmann::json&, FieldContext&)> bind;
    std::vector<std::string> fieldNames;
  };

  static ComponentRegistry& instance();

  template <class T>
  void add(const std::string& name) {
    if (entries_.count(name)) return;
    auto fields = std::make_shared<Fields<T>>();
    if constexpr (requires(Fields<T>& f) { T::describeFields(f); }) T::describeFields(*fields);
    Entry entry;
    entry.name = name;
    entry.create = [] { return std::make_unique<T>(); };
    entry.fieldNames = fields->names();
    entry.bind = [fields, name](Component& c, const nlohmann::json& record, FieldContext& context) {
      bindFields(static_cast<T&>(c), *fields, name, record, context);
    };
    entries_[name] = std::move(entry);
    names_[std::type_index(typeid(T))] = name;
  }

  const Entry* find(const std::string& name) const;
  bool contains(const std::string& name) const { return find(name) != nullptr; }
  // A new component of the class, with its class name set; null (and logged) when unknown.
  std::unique_ptr<Component> create(const std::string& name) const;
  // The registered name of a component's class, "" when it is not registered.
  std::string nameOf(const Component& component) const;
  // The component of that class on the object, added when there is none.
  Component* findOrAdd(Object& object, const std::string& name) const;

 private:
  template <class T>
  static void bindFields(T& target, const Fields<T>& fields, const std::string& className,
                         const nlohmann::json& record, FieldContext& context) {
    for (const auto& [key, value] : record.items()) {
      if (key == "type") continue;
      auto reader = fields.readers().find(key);
      if (reader == fields.readers().end()) {
        reportUnknownField(className, context.where(key));
        continue;
      }
      try {
        reader->second(target, value, context);
      } catch (const nlohmann::json::exception& e) {
        reportBadField(context.where(key), e.what());
      }
    }
  }
  static void reportUnknownField(const std::string& className, const std::string& where);
  static void reportBadField(const std::string& where, const std::string& what);

  std::map<std::string, Entry> entries_;
  std::map<std::type_index, std::string> names_;
};

}  // namespace engine
