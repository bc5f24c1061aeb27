#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/objects/ComponentRegistry.h"
#include "engine/base/Vector.h"

namespace engine {

// A component record of a template as it was read: its class and its field values.
struct TemplateComponent {
  // Null for a class the registry did not know when the template was read: its record is
  // kept and looked up again when a copy is made.
  const ComponentRegistry::Entry* entry = nullptr;
  CompiledFields fields;
  nlohmann::json record;
  std::string pointer;
};

// An object record of a template as it was read, nested templates expanded: what a new copy
// of the object gets.
struct TemplateNode {
  std::string name = "Object";
  std::string tag;
  Vec3 position;
  float rotation = 0;
  Vec3 scale{1, 1, 1};
  bool active = true;
  // The root of the template (or nested template) whose paths its references start from.
  bool startsReferences = false;
  std::vector<TemplateComponent> components;
  std::vector<TemplateNode> children;
};

}  // namespace engine
