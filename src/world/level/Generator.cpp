/*
 * Decides an element's rarity per environment, tries drawn squares for it, and builds a generator
 * from a template's component record without creating the element. The element id set in
 * FromTemplate is what PlaceOnFirstFitting later puts on the square.
 */
#include "world/level/Generator.h"

#include "engine/objects/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "world/SeededRandom.h"
#include "world/board/Square.h"

namespace world {

RarityLevel Generator::ElementRarity(const std::string& environment) const {
  for (const auto& entry : specificRarities)
    if (entry.environment == environment) return entry.elementRarity;
  return elementRarity;
}

bool Generator::PlaceOnFirstFitting(const std::vector<Square*>& squares, SeededRandom& random) {
  // Drawn squares are not removed, so one may come up again, and false does not prove that no
  // square fits.
  for (int draw = 0; draw < kMaxDraws; ++draw) {
    // Drawn even from an empty list, so later draws do not shift.
    int index = random.Next(0, static_cast<int>(squares.size()));
    if (squares.empty()) continue;
    Square* square = squares[index];
    if (square && Fits(*square)) {
      square->PlaceElement(elementId_);
      return true;
    }
  }
  return false;
}

std::unique_ptr<Generator> Generator::FromTemplate(const engine::Template& prefab) {
  auto components = prefab.root().find("components");
  if (components == prefab.root().end() || !components->is_array()) return nullptr;
  const auto& registry = engine::ComponentRegistry::instance();
  for (std::size_t i = 0; i < components->size(); ++i) {
    const auto& record = components->at(i);
    if (!record.is_object()) continue;
    const auto* entry = registry.find(record.value("type", std::string()));
    if (!entry) continue;
    std::unique_ptr<engine::Component> made = registry.create(entry->name);
    // Accepts any class derived from Generator; the first such record wins and other components
    // made here are dropped.
    if (!dynamic_cast<Generator*>(made.get())) continue;
    engine::FieldContext context;
    context.source = prefab.source();
    // Gives the binding the record's place in the template, such as "/components/2" for the third.
    context.pointer = "/components/" + std::to_string(i);
    entry->bind(*made, record, context);
    std::unique_ptr<Generator> generator(static_cast<Generator*>(made.release()));
    // "InGameEntity" is asked first; without a string id in either class the element id stays
    // empty.
    for (const char* entityClass : {"InGameEntity", "Entity"})
      if (auto id = prefab.field(entityClass, "id"); id && id->is_string()) {
        generator->SetElementId(id->get<std::string>());
        break;
      }
    return generator;
  }
  return nullptr;
}

}  // namespace world
