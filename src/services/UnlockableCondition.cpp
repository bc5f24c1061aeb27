/*
 * Searches a template's component records for the first one whose registered type is an
 * UnlockableCondition and returns it with its fields filled in.
 */
#include "services/UnlockableCondition.h"

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Template.h"

namespace services {

std::unique_ptr<UnlockableCondition> UnlockableCondition::Of(const engine::Template& objectTemplate) {
  auto components = objectTemplate.root().find("components");
  if (components == objectTemplate.root().end() || !components->is_array()) return nullptr;
  const auto& registry = engine::ComponentRegistry::instance();
  for (const auto& record : *components) {
    if (!record.is_object() || !record.contains("type") || !record["type"].is_string()) continue;
    const auto* entry = registry.find(record["type"].get<std::string>());
    if (!entry) continue;
    // The record gives only a type name, so an instance is made to test its class; one that does
    // not match is freed on continue.
    std::unique_ptr<engine::Component> component = entry->create();
    if (!dynamic_cast<UnlockableCondition*>(component.get())) continue;
    engine::FieldContext context;
    context.source = objectTemplate.source();
    context.pointer = "/components";
    entry->bind(*component, record, context);
    // The cast above proved the type, so ownership can move to the narrower pointer.
    return std::unique_ptr<UnlockableCondition>(
        static_cast<UnlockableCondition*>(component.release()));
  }
  return nullptr;
}

}  // namespace services
