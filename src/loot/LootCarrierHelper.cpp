/*
 * Matches a loot's kind with a carrier's type. The carrier's side alone is lowered, so callers
 * must pass the kind in lower case: "ring" finds "Ring".
 */
#include "loot/LootCarrierHelper.h"

#include "engine/objects/Object.h"
#include "engine/base/TextCase.h"
#include "loot/carriers/LootCarrier.h"

namespace loot {

LootCarrier* LootCarrierHelper::LootCarrierByType(const engine::Object* object, const std::string& kind) {
  if (!object) return nullptr;
  const std::string wanted = kind == "rune" ? "item" : kind;
  for (auto* carrier : object->getComponents<LootCarrier>())
    if (engine::lowerCaseAscii(carrier->LootType()) == wanted) return carrier;
  return nullptr;
}

}  // namespace loot
