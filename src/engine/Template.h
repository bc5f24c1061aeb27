#pragma once
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Object.h"

namespace engine {

// An object template: a JSON tree of objects with their components and field values.
//
//   { "name": "forest_Tree", "tag": "", "active": true,
//     "position": [0, 0, 0], "rotation": 0, "scale": [1, 1, 1],
//     "components": [ { "type": "InGameEntity", "id": "forest_Tree" } ],
//     "children": [ { "name": "Shadow", ... }, { "template": "Base/Parts/Health", "name": "Health" } ] }
//
// A child with "template" is a copy of that template, its own keys overriding the copy's root.
// Instantiation builds the whole tree first, sets every field and resolves every ObjectRef,
// then activates it: awake and onEnable run object by object in pre-order (parent before
// children, children in order), components in their listed order.
class Template {
 public:
  // Null, with a logged error naming the source, when the text is not a template.
  static std::shared_ptr<Template> parse(const std::string& text, const std::string& source);
  Template(nlohmann::json root, std::string name, std::string source);

  const std::string& name() const { return name_; }
  const std::string& source() const { return source_; }
  const nlohmann::json& root() const { return root_; }

  Object* instantiate(Object* parent = nullptr) const;

  // The root's component record of that class, without instantiating; null when none.
  const nlohmann::json* component(const std::string& className) const;
  bool hasComponent(const std::string& className) const { return component(className) != nullptr; }
  // A field of a root component record, when present.
  std::optional<nlohmann::json> field(const std::string& className, const std::string& fieldName) const;

 private:
  nlohmann::json root_;
  std::string name_;
  std::string source_;
};

}  // namespace engine
