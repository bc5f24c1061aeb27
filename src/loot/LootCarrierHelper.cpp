#include "loot/LootCarrierHelper.h"

#include "engine/Object.h"
#include "engine/TextCase.h"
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
