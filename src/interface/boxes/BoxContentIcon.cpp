/*
 * Reads ids and picture names straight from a template's fields, so a box's content can be listed
 * without instantiating it. A missing or non-string field comes back as an empty string, which
 * callers get without any log line.
 */
#include "interface/boxes/BoxContentIcon.h"

namespace interface::BoxContentIcon {

namespace {

std::string stringField(const engine::Template& entity, const std::string& className, const std::string& field) {
  auto value = entity.field(className, field);
  return value && value->is_string() ? value->get<std::string>() : std::string();
}

}  // namespace

std::string EntityId(const engine::Template& entity) { return stringField(entity, "InGameEntity", "id"); }

std::string Portrait(const engine::Template& character) { return stringField(character, "Character", "portrait"); }

// Only the loot kinds have a "specialIcon" field, whichever kind the template carries.
std::string LootIcon(const engine::Template& loot) {
  const auto components = loot.root().find("components");
  if (components != loot.root().end() && components->is_array())
    for (const auto& record : *components) {
      // The first record with a non-empty string wins, so a blank specialIcon falls through to
      // later records and at last to the sprite.
      auto icon = record.find("specialIcon");
      if (icon != record.end() && icon->is_string() && !icon->get<std::string>().empty()) return icon->get<std::string>();
    }
  return stringField(loot, "SpriteRenderer", "sprite");
}

}  // namespace interface::BoxContentIcon
