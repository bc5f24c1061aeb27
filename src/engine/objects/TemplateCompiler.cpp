/*
 * Walks a template's JSON depth first and builds the nodes that copies are made from. Each object
 * record is first expanded, merging in a nested template, and its values, components and children
 * are then read from the merged record. The JSON pointer grows along the way to place each logged
 * problem. A value of the wrong type clears wellTyped_ without stopping the walk, so one pass can
 * report several.
 */
#include "engine/objects/TemplateCompiler.h"

#include "engine/base/Log.h"
#include "engine/objects/Resources.h"

namespace engine {

namespace {

constexpr int kMaxNesting = 16;
// Templates being expanded into others, across the files being read, so a template that
// nests itself ends.
thread_local int nesting = 0;

// Counts by scope, so the depth is restored on each way out of expand(), including an exception.
struct NestingLevel {
  NestingLevel() { ++nesting; }
  ~NestingLevel() { --nesting; }
  NestingLevel(const NestingLevel&) = delete;
  NestingLevel& operator=(const NestingLevel&) = delete;
};

}  // namespace

TemplateNode TemplateCompiler::compile(const nlohmann::json& root) {
  TemplateNode node = compileNode(root, "");
  // compileNode() marks only records with a "template" key, but the root must always be a starting
  // point for paths.
  node.startsReferences = true;
  return node;
}

template <class V>
void TemplateCompiler::read(const nlohmann::json& node, const char* key, V& out, const std::string& pointer) {
  auto it = node.find(key);
  if (it == node.end()) return;
  try {
    // Decoding throws before the assignment takes place, so out keeps its default on a wrong type.
    out = decodeField<V>(*it);
  } catch (const nlohmann::json::exception& e) {
    typeError(pointer + "/" + key, jsonErrorText(e));
  }
}

// The record with a nested template expanded: the other template's root, overridden by this
// record's own keys.
nlohmann::json TemplateCompiler::expand(const nlohmann::json& record, const std::string& pointer) {
  auto it = record.find("template");
  if (it == record.end()) return record;
  if (!it->is_string()) {
    typeError(pointer + "/template", "expected the path of a template");
    return record;
  }
  NestingLevel level;
  // The level just entered is already counted: with a limit of 16, the sixteenth nested expansion
  // passes and the seventeenth yields an empty object.
  if (nesting > kMaxNesting) {
    error(pointer, "templates nested too deep");
    return nlohmann::json::object();
  }
  auto nested = Resources::loadTemplate(it->get<std::string>());
  if (!nested) {
    error(pointer, "missing template " + it->get<std::string>());
    // The empty object drops this record's own keys as well. A missing template is logged but is
    // not a type error, so wellTyped_ stays as it was.
    return nlohmann::json::object();
  }
  // The other root may itself name a template, so it is expanded first, while level still counts
  // this step.
  nlohmann::json merged = expand(nested->root(), pointer);
  // Keys replace whole values and lists are not joined: {"name":"Health","tag":"ui"} overridden by
  // {"name":"Bar"} gives name "Bar" and tag "ui", while a "children" key here replaces all the
  // children of the nested root.
  for (const auto& [key, value] : record.items())
    if (key != "template") merged[key] = value;
  return merged;
}

TemplateNode TemplateCompiler::compileNode(const nlohmann::json& record, const std::string& pointer) {
  TemplateNode compiled;
  if (!record.is_object()) {
    typeError(pointer, "an object record must be a JSON object");
    return compiled;
  }
  // Asked of the record before expansion, because the merged one no longer carries the key.
  compiled.startsReferences = record.contains("template");
  const nlohmann::json node = expand(record, pointer);
  if (!node.is_object()) {
    typeError(pointer, "an object record must be a JSON object");
    return compiled;
  }
  read(node, "name", compiled.name, pointer);
  read(node, "tag", compiled.tag, pointer);
  read(node, "position", compiled.position, pointer);
  read(node, "rotation", compiled.rotation, pointer);
  read(node, "scale", compiled.scale, pointer);
  read(node, "active", compiled.active, pointer);
  if (const auto* components = list(node, "components", pointer))
    for (std::size_t i = 0; i < components->size(); ++i) {
      TemplateComponent component = compileComponent(components->at(i), pointer + "/components/" + std::to_string(i));
      // An empty pointer marks a rejected record; an accepted one holds at least "/components/0".
      if (!component.pointer.empty()) compiled.components.push_back(std::move(component));
    }
  if (const auto* children = list(node, "children", pointer)) {
    compiled.children.reserve(children->size());
    for (std::size_t i = 0; i < children->size(); ++i)
      compiled.children.push_back(compileNode(children->at(i), pointer + "/children/" + std::to_string(i)));
  }
  return compiled;
}

const nlohmann::json* TemplateCompiler::list(const nlohmann::json& node, const char* key, const std::string& pointer) {
  auto it = node.find(key);
  if (it == node.end()) return nullptr;
  if (!it->is_array()) {
    typeError(pointer + "/" + key, "expected an array");
    return nullptr;
  }
  return &*it;
}

// A component without a pointer is left out of its object.
TemplateComponent TemplateCompiler::compileComponent(const nlohmann::json& record, const std::string& pointer) {
  TemplateComponent compiled;
  if (!record.is_object()) {
    typeError(pointer, "a component record must be a JSON object");
    return compiled;
  }
  auto type = record.find("type");
  if (type == record.end()) {
    error(pointer, "a component record needs a \"type\"");
    return compiled;
  }
  if (!type->is_string()) {
    typeError(pointer + "/type", "expected the name of a component class");
    return compiled;
  }
  // Set only after the checks above, since a filled pointer is what keeps the component.
  compiled.pointer = pointer;
  compiled.entry = ComponentRegistry::instance().find(type->get<std::string>());
  if (!compiled.entry) {
    compiled.record = record;
    return compiled;
  }
  FieldContext context;
  context.source = source_;
  context.pointer = pointer;
  compiled.fields = compiled.entry->compile(record, context);
  if (!compiled.fields.wellTyped) wellTyped_ = false;
  return compiled;
}

void TemplateCompiler::error(const std::string& pointer, const std::string& message) const {
  Log::error(source_ + "#" + pointer + ": " + message);
}

void TemplateCompiler::typeError(const std::string& pointer, const std::string& message) {
  error(pointer, message);
  wellTyped_ = false;
}

}  // namespace engine
