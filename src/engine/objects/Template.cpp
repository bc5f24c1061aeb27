/*
 * Turns template text into a compiled tree once, then makes every copy from that tree. parse()
 * checks the text and settles the name; the constructor compiles the JSON and indexes the root's
 * component records. instantiate() builds the objects under an inactive root, resolves references
 * by path in a second pass, and only then sets the parent and the active state.
 */
#include "engine/objects/Template.h"

#include "engine/objects/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "engine/objects/TemplateCompiler.h"
#include "engine/objects/TemplateNode.h"

namespace engine {

namespace {

// Makes one copy of a compiled tree.
struct Copier {
  const std::string& source;
  FieldContext context;
  Object* root = nullptr;

  Object* copy(const TemplateNode& node, Object* parent, Object* referenceRoot) {
    Object* object = Object::create(node.name, nullptr);
    if (!root) {
      root = object;
      object->setActive(false);  // nothing awakes before the tree is whole
    } else {
      object->setParent(parent, false);
    }
    // Reference paths start from the nearest node marked startsReferences, the node itself
    // included. With root A, nested template B under it and C inside B, the fields of B and C
    // start from B, and those of A's plain children from A.
    if (node.startsReferences || !referenceRoot) referenceRoot = object;
    object->tag = node.tag;
    object->localPosition = node.position;
    object->localRotation = node.rotation;
    object->localScale = node.scale;
    if (object != root) object->setActive(node.active);
    // One context serves the whole recursion, so each node sets it before adding its components.
    // The children overwrite it, which is harmless only because they are copied afterwards.
    context.referenceRoot = referenceRoot;
    object->reserveComponents(node.components.size());
    for (const TemplateComponent& component : node.components) addComponent(*object, component);
    for (const TemplateNode& child : node.children) copy(child, object, referenceRoot);
    return object;
  }

  void addComponent(Object& object, const TemplateComponent& component) {
    const ComponentRegistry::Entry* entry = component.entry ? component.entry : registeredSince(component);
    if (!entry) return;
    auto made = ComponentRegistry::create(*entry);
    if (component.entry) {
      component.fields.apply(*made, context);
    } else {
      context.source = source;
      context.pointer = component.pointer;
      entry->bind(*made, component.record, context);
    }
    object.attach(std::move(made));
  }

  // The class of a record the registry did not know when the template was read.
  const ComponentRegistry::Entry* registeredSince(const TemplateComponent& component) const {
    // get_ref throws on a value that is not a string; the compiler keeps a record for this lookup
    // only after checking that its type is one.
    const std::string& type = component.record["type"].get_ref<const std::string&>();
    const auto* entry = ComponentRegistry::instance().find(type);
    if (!entry) Log::error(source + "#" + component.pointer + ": unknown component class " + type);
    return entry;
  }

  void resolveReferences() {
    // Runs after the whole tree is copied, since a path may lead to an object made later than the
    // component that refers to it.
    for (auto [ref, from] : context.pendingRefs) {
      Object* target = from->findByPath(ref->path);
      if (!target) Log::error(source + ": no object at path \"" + ref->path + "\"");
      ref->object = Handle<Object>(target);
    }
  }
};

}  // namespace

std::shared_ptr<Template> Template::parse(const std::string& text, const std::string& source) {
  // The false turns exceptions off: malformed text gives a discarded value, which the next test
  // catches.
  nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Log::error(source + ": not a JSON object template");
    return nullptr;
  }
  auto named = root.find("name");
  std::string name = named != root.end() && named->is_string() ? named->get<std::string>() : std::string();
  if (name.empty()) {
    // Without a usable name the source supplies it: "Scenes/forest.json" is cut after the slash to
    // "forest.json", then at ".json" to "forest".
    auto slash = source.find_last_of('/');
    name = source.substr(slash == std::string::npos ? 0 : slash + 1);
    if (auto dot = name.rfind(".json"); dot != std::string::npos) name.erase(dot);
  }
  auto parsed = std::make_shared<Template>(std::move(root), name, source);
  if (!parsed->wellTyped()) {
    Log::error(source + ": not loaded, for the values of the wrong type above");
    return nullptr;
  }
  return parsed;
}

Template::Template(nlohmann::json root, std::string name, std::string source)
    : root_(std::move(root)), name_(std::move(name)), source_(std::move(source)) {
  TemplateCompiler compiler(source_);
  compiled_ = std::make_unique<const TemplateNode>(compiler.compile(root_));
  wellTyped_ = compiler.wellTyped();
  // Stores pointers into root_, so it must run after root_ has its final place, and root_ must not
  // be changed later.
  indexRootComponents();
}

Template::~Template() = default;

Object* Template::instantiate(Object* parent) const {
  Copier copier{source_, {}, nullptr};
  Object* object = copier.copy(*compiled_, nullptr, nullptr);
  copier.resolveReferences();
  if (parent) object->setParent(parent, false);
  // Last on purpose: activation lets components awake, and by now fields, references and parent
  // are set.
  object->setActive(compiled_->active);
  return object;
}

const nlohmann::json* Template::component(const std::string& className) const {
  // With several records of one class, the first listed wins.
  for (const auto& [type, record] : rootComponents_)
    if (type == className) return record;
  return nullptr;
}

void Template::indexRootComponents() {
  auto components = root_.find("components");
  if (components == root_.end() || !components->is_array()) return;
  for (const auto& record : *components) {
    if (!record.is_object()) continue;
    auto type = record.find("type");
    if (type != record.end() && type->is_string()) rootComponents_.emplace_back(type->get<std::string>(), &record);
  }
}

std::optional<nlohmann::json> Template::field(const std::string& className,
                                              const std::string& fieldName) const {
  const auto* record = component(className);
  if (!record) return std::nullopt;
  auto it = record->find(fieldName);
  if (it == record->end()) return std::nullopt;
  return *it;
}

}  // namespace engine
