/*
 * Maps class names from templates to factories and field readers, and maps C++ types back to their
 * registered names. add() fills both maps, create() builds a component and stamps its name, and
 * findOrAdd() reuses a matching component before creating one. Components point at the name inside
 * the registry's entry; std::map never moves its nodes, so later registrations leave those
 * pointers valid.
 */
#include "engine/objects/ComponentRegistry.h"

#include "engine/base/Log.h"

namespace engine {

ComponentRegistry& ComponentRegistry::instance() {
  static ComponentRegistry registry;
  return registry;
}

const ComponentRegistry::Entry* ComponentRegistry::find(const std::string& name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::names() const {
  std::vector<std::string> all;
  all.reserve(entries_.size());
  for (const auto& [name, entry] : entries_) all.push_back(name);
  return all;
}

std::unique_ptr<Component> ComponentRegistry::create(const std::string& name) const {
  const Entry* entry = find(name);
  if (!entry) {
    Log::error("Unknown component class: " + name);
    return nullptr;
  }
  return create(*entry);
}

std::unique_ptr<Component> ComponentRegistry::create(const Entry& entry) {
  auto component = entry.create();
  // Set before the component is attached, so Object::attach() keeps this name instead of looking
  // one up by type. This matters when one class is registered under two names.
  component->className_ = &entry.name;
  return component;
}

const std::string& ComponentRegistry::nameOf(const Component& component) const {
  // The stamped name wins; the lookup by type serves components that were made without the
  // registry and have no name yet.
  if (!component.className().empty()) return component.className();
  const std::string* name = registeredName(component);
  return name ? *name : Component::unregisteredName();
}

const std::string* ComponentRegistry::registeredName(const Component& component) const {
  // typeid gives the exact class, so a class derived from a registered one is not found under its
  // base's name.
  auto it = names_.find(std::type_index(typeid(component)));
  return it == names_.end() ? nullptr : it->second;
}

Component* ComponentRegistry::findOrAdd(Object& object, const std::string& name) const {
  for (const auto& c : object.components())
    if (nameOf(*c) == name) return c.get();
  auto component = create(name);
  return component ? object.attach(std::move(component)) : nullptr;
}

void ComponentRegistry::reportUnknownField(const std::string& className, const std::string& where) {
  Log::error(where + ": " + className + " has no field of that name");
}

void ComponentRegistry::reportBadField(const std::string& where, const std::string& what) {
  Log::error(where + ": " + what);
}

}  // namespace engine
