/*
 * Parses JSON templates and builds object trees from them. parse checks the text and its value
 * types, and instantiate runs a fresh Builder over the raw JSON. The Builder expands nested
 * templates, creates objects parent first and binds component fields, queuing object references on
 * the way. References are resolved once the whole tree exists, and only then is the root placed
 * under its parent and activated.
 */
#include "engine/Template.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldCodecs.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TemplateCompiler.h"
#include "engine/TemplateNode.h"

namespace engine {

namespace {

constexpr int kMaxNesting = 16;

// State of one instantiation: the context gathers pending references across all nodes, and root is
// the first object built.
struct Builder {
  FieldContext context;
  Object* root = nullptr;

  void error(const std::string& pointer, const std::string& message) {
    Log::error(context.source + "#" + pointer + ": " + message);
  }

  template <class V>
  void readValue(const nlohmann::json& node, const char* key, V& out, const std::string& pointer) {
    auto it = node.find(key);
    // An absent key leaves the caller's default in out, and so does a wrong type, as get throws
    // before the assignment.
    if (it == node.end()) return;
    try {
      out = it->template get<V>();
    } catch (const nlohmann::json::exception& e) {
      error(pointer + "/" + key, e.what());
    }
  }

  // The node with a nested template expanded: the other template's root, overridden by this
  // node's own keys.
  nlohmann::json expand(const nlohmann::json& node, const std::string& pointer, int depth) {
    auto it = node.find("template");
    if (it == node.end() || !it->is_string()) return node;
    // Depth grows by one for each child level and each template expanded, so a template that
    // includes itself ends here with an error and an empty record.
    if (depth > kMaxNesting) {
      error(pointer, "templates nested too deep");
      return nlohmann::json::object();
    }
    auto nested = Resources::loadTemplate(it->get<std::string>());
    if (!nested) {
      error(pointer, "missing template " + it->get<std::string>());
      return nlohmann::json::object();
    }
    nlohmann::json merged = expand(nested->root(), pointer, depth + 1);
    // Overrides replace whole keys: a node with its own "components" array gets just that array,
    // not a mix of both. A node with "template" and "name": "Health" keeps all of the other root
    // but its name.
    for (const auto& [key, value] : node.items())
      if (key != "template") merged[key] = value;
    return merged;
  }

  Object* build(const nlohmann::json& rawNode, Object* parent, Object* referenceRoot, const std::string& pointer,
               int depth) {
    // Asked of the raw node, because expand leaves the "template" key out of the merged copy.
    const bool nested = rawNode.is_object() && rawNode.contains("template");
    nlohmann::json node = expand(rawNode, pointer, depth);
    if (!node.is_object()) {
      error(pointer, "an object record must be a JSON object");
      // Building goes on with an empty record, so a bad child still yields an object named
      // "Object" and its siblings are kept.
      node = nlohmann::json::object();
    }
    std::string name = "Object";
    readValue(node, "name", name, pointer);
    Object* object = Object::create(name, nullptr);
    if (!root) {
      root = object;
      object->setActive(false);  // nothing awakes before the tree is whole
    } else {
      object->setParent(parent, false);
    }
    // The first object and the root of each template copy start a new scope for reference paths;
    // plain children pass on the scope they were given.
    if (nested || !referenceRoot) referenceRoot = object;
    readValue(node, "tag", object->tag, pointer);
    readValue(node, "position", object->localPosition, pointer);
    readValue(node, "rotation", object->localRotation, pointer);
    readValue(node, "scale", object->localScale, pointer);
    bool active = true;
    readValue(node, "active", active, pointer);
    // The root stays inactive whatever its record says; instantiate applies its flag last.
    if (object != root) object->setActive(active);

    if (auto components = node.find("components"); components != node.end()) {
      if (!components->is_array()) error(pointer + "/components", "expected an array");
      else
        for (std::size_t i = 0; i < components->size(); ++i)
          addComponent(*object, components->at(i), pointer + "/components/" + std::to_string(i), referenceRoot);
    }
    if (auto children = node.find("children"); children != node.end()) {
      if (!children->is_array()) error(pointer + "/children", "expected an array");
      else
        for (std::size_t i = 0; i < children->size(); ++i)
          build(children->at(i), object, referenceRoot, pointer + "/children/" + std::to_string(i), depth + 1);
    }
    return object;
  }

  void addComponent(Object& object, const nlohmann::json& record, const std::string& pointer, Object* referenceRoot) {
    auto type = record.find("type");
    // On a record that is not an object, find returns end, so the lookup above is harmless and the
    // error is reported here.
    if (!record.is_object() || type == record.end() || !type->is_string()) {
      error(pointer, "a component record needs a \"type\"");
      return;
    }
    const auto* entry = ComponentRegistry::instance().find(type->get<std::string>());
    if (!entry) {
      error(pointer, "unknown component class " + type->get<std::string>());
      return;
    }
    auto component = ComponentRegistry::instance().create(entry->name);
    // Set before bind, which uses the pointer in its error messages and queues each reference with
    // this root.
    context.pointer = pointer;
    context.referenceRoot = referenceRoot;
    entry->bind(*component, record, context);
    // Fields are bound before the component joins the object. Moving the unique_ptr leaves the
    // component at its address, so the queued pointers to its ObjectRef fields stay valid.
    object.attach(std::move(component));
  }

  // Runs after build, since a path may lead to an object created later than the component that
  // names it. An unresolved path is logged and leaves an empty handle.
  void resolveReferences() {
    for (auto [ref, from] : context.pendingRefs) {
      Object* target = from->findByPath(ref->path);
      if (!target) Log::error(context.source + ": no object at path \"" + ref->path + "\"");
      ref->object = Handle<Object>(target);
    }
  }
};

}  // namespace

std::shared_ptr<Template> Template::parse(const std::string& text, const std::string& source) {
  nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Log::error(source + ": not a JSON object template");
    return nullptr;
  }
  auto named = root.find("name");
  std::string name = named != root.end() && named->is_string() ? named->get<std::string>() : std::string();
  // Without a usable "name" the file name serves: "a/forest_Tree.json" gives "forest_Tree".
  if (name.empty()) {
    auto slash = source.find_last_of('/');
    name = source.substr(slash == std::string::npos ? 0 : slash + 1);
    if (auto dot = name.rfind(".json"); dot != std::string::npos) name.erase(dot);
  }
  auto parsed = std::make_shared<Template>(std::move(root), name, source);
  // The constructor only records the result of the type check; refusing the template is done here.
  if (!parsed->wellTyped()) {
    Log::error(source + ": not loaded, for the values of the wrong type above");
    return nullptr;
  }
  return parsed;
}

Template::Template(nlohmann::json root, std::string name, std::string source)
    : root_(std::move(root)), name_(std::move(name)), source_(std::move(source)) {
  // Works on the members, because the parameters have already been moved from.
  TemplateCompiler compiler(source_);
  compiled_ = std::make_unique<const TemplateNode>(compiler.compile(root_));
  wellTyped_ = compiler.wellTyped();
}

// Defined here, where TemplateNode is complete, as the unique_ptr needs to delete it.
Template::~Template() = default;

Object* Template::instantiate(Object* parent) const {
  Builder builder;
  builder.context.source = source_;
  Object* object = builder.build(root_, nullptr, nullptr, "", 0);
  builder.resolveReferences();
  if (parent) object->setParent(parent, false);
  // Last on purpose: components awake with their fields set, references resolved and the parent in
  // place.
  object->setActive(compiled_->active);
  return object;
}

// Reads the root record as written, without expanding a "template" key. The first match wins, and
// the pointer is valid only while this template lives.
const nlohmann::json* Template::component(const std::string& className) const {
  auto components = root_.find("components");
  if (components == root_.end() || !components->is_array()) return nullptr;
  for (const auto& record : *components)
    if (record.is_object()) {
      auto type = record.find("type");
      if (type != record.end() && type->is_string() && type->get_ref<const std::string&>() == className) return &record;
    }
  return nullptr;
}

std::optional<nlohmann::json> Template::field(const std::string& className,
                                              const std::string& fieldName) const {
  const auto* record = component(className);
  if (!record) return std::nullopt;
  auto it = record->find(fieldName);
  // An absent field gives nullopt, while one written as null gives a JSON null.
  if (it == record->end()) return std::nullopt;
  return *it;
}

}  // namespace engine
