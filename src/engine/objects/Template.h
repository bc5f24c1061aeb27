#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/objects/Object.h"

namespace engine {

struct TemplateNode;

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
//
// The tree is read once, when the template is made, into the form every copy is made from;
// every value read has its type checked.
class Template {
 public:
  // Null, with a logged error naming the source, when the text is not a template or a value
  // in it has the wrong JSON type (each such value logged with its place).
  static std::shared_ptr<Template> parse(const std::string& text, const std::string& source);
  // A value of the wrong type is logged and keeps its default; see wellTyped().
  Template(nlohmann::json root, std::string name, std::string source);
  ~Template();
  Template(const Template&) = delete;  // lookups point into the tree
  Template& operator=(const Template&) = delete;

  const std::string& name() const { return name_; }
  const std::string& source() const { return source_; }
  const nlohmann::json& root() const { return root_; }
  // False when some value had the wrong JSON type for what it sets.
  bool wellTyped() const { return wellTyped_; }

  Object* instantiate(Object* parent = nullptr) const;

  // The root's component record of that class, without instantiating; null when none.
  const nlohmann::json* component(const std::string& className) const;
  bool hasComponent(const std::string& className) const { return component(className) != nullptr; }
  // A field of a root component record, when present.
  std::optional<nlohmann::json> field(const std::string& className, const std::string& fieldName) const;

 private:
  void indexRootComponents();

  nlohmann::json root_;
  std::string name_;
  std::string source_;
  std::unique_ptr<const TemplateNode> compiled_;
  bool wellTyped_ = true;
  // The root's component records by class, in their order, for lookups without a copy.
  std::vector<std::pair<std::string, const nlohmann::json*>> rootComponents_;
};

}  // namespace engine
