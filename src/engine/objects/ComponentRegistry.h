#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/objects/Component.h"
#include "engine/objects/FieldValue.h"

namespace engine {

// The fields a component class declares once: name, member (its default is the member's
// initial value). A class lists them in `static void describeFields(engine::Fields<T>&)`.
template <class T>
class Fields {
 public:
  // The value of a record's field, read once; throws nlohmann::json::exception on a wrong type.
  using Compiler = std::function<std::unique_ptr<const FieldValue>(const nlohmann::json&)>;

  // The member may belong to a base class of T, so a base can declare its own fields once.
  template <class M, class C>
    requires std::is_base_of_v<C, T>
  Fields& add(const std::string& name, M C::*member) {
    if (!compilers_.count(name)) names_.push_back(name);
    compilers_[name] = [member](const nlohmann::json& value) -> std::unique_ptr<const FieldValue> {
      return std::make_unique<MemberValue<T, C, M>>(member, decodeField<M>(value));
    };
    return *this;
  }
  const std::vector<std::string>& names() const { return names_; }
  const std::map<std::string, Compiler>& compilers() const { return compilers_; }

 private:
  std::vector<std::string> names_;
  std::map<std::string, Compiler> compilers_;
};

// The closed table of component classes that templates may name.
class ComponentRegistry {
 public:
  struct Entry {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    // Reads the fields named in a template's component record once. Unknown fields are
    // logged and left out; an ill-typed one is logged and leaves the result not well typed.
    std::function<CompiledFields(const nlohmann::json&, const FieldContext&)> compile;
    std::vector<std::string> fieldNames;

    // Sets the fields named in a record on a component; unknown or ill-typed fields are
    // logged errors and keep their defaults.
    void bind(Component& component, const nlohmann::json& record, FieldContext& context) const {
      compile(record, context).apply(component, context);
    }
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
    entry.compile = [fields, name](const nlohmann::json& record, const FieldContext& context) {
      return compileFields(*fields, name, record, context);
    };
    auto& added = entries_[name] = std::move(entry);
    names_[std::type_index(typeid(T))] = &added.name;
  }

  const Entry* find(const std::string& name) const;
  bool contains(const std::string& name) const { return find(name) != nullptr; }
  // Every registered class name, in byte-wise order.
  std::vector<std::string> names() const;
  // A new component of the class, with its class name set; null (and logged) when unknown.
  std::unique_ptr<Component> create(const std::string& name) const;
  // A new component of the entry's class, with its class name set.
  static std::unique_ptr<Component> create(const Entry& entry);
  // The registered name of a component's class, "" when it is not registered.
  const std::string& nameOf(const Component& component) const;
  // The registry's copy of the name of a component's class; null when it is not registered.
  const std::string* registeredName(const Component& component) const;
  // The component of that class on the object, added when there is none.
  Component* findOrAdd(Object& object, const std::string& name) const;

 private:
  template <class T>
  static CompiledFields compileFields(const Fields<T>& fields, const std::string& className,
                                      const nlohmann::json& record, const FieldContext& context) {
    CompiledFields compiled;
    for (const auto& [key, value] : record.items()) {
      if (key == "type") continue;
      auto compiler = fields.compilers().find(key);
      if (compiler == fields.compilers().end()) {
        reportUnknownField(className, context.where(key));
        continue;
      }
      try {
        compiled.values.push_back(compiler->second(value));
      } catch (const nlohmann::json::exception& e) {
        reportBadField(context.where(key), jsonErrorText(e));
        compiled.wellTyped = false;
      }
    }
    return compiled;
  }
  static void reportUnknownField(const std::string& className, const std::string& where);
  static void reportBadField(const std::string& where, const std::string& what);

  std::map<std::string, Entry> entries_;
  std::map<std::type_index, const std::string*> names_;
};

}  // namespace engine
