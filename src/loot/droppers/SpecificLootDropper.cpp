/*
 * Answers DropLootAction by adding a weighted action to the list in the event's arguments; nothing
 * drops until that action is run. Drop then rolls the chance, draws an id and places the loot on a
 * square of the dropper's footprint.
 */
#include "loot/droppers/SpecificLootDropper.h"

#include "engine/time/Random.h"
#include "loot/LootManager.h"
#include "loot/droppers/DropHelper.h"
#include "turn/ai/WeightedActionList.h"
#include "engine/base/TextCase.h"

namespace loot {

bool SpecificLootDropper::OnEvent(const std::string& eventId, world::EventArgs* args) {
  if (eventId != "DropLootAction" || !args) return false;
  // The action captures this component by pointer, so it must not be run once the component is
  // gone.
  if (auto* proposals = args->get<turn::WeightedActionList>(0)) proposals->Add({actionWeight, [this] { return Drop(); }});
  return false;
}

bool SpecificLootDropper::Drop() {
  if (engine::Random::shared().range(0, 100) >= lootFrequency) return true;
  const std::string id = DrawId();
  LootManager* manager = LootManager::instance;
  // A failed roll, an empty id and an absent manager all return true, just like a real drop.
  if (id.empty() || !manager) return true;
  manager->DropLoot(DropHelper::ShuffledFootprintSquare(DropHelper::Dropper(*this)), id, true, nullptr);
  return true;
}

std::string SpecificLootDropper::DrawId() const {
  if (!lootType.empty()) {
    LootManager* manager = LootManager::instance;
    return manager ? manager->RandomLootIdByType(engine::lowerCaseAscii(lootType), nullptr) : "";
  }
  return DropHelper::DrawOne(lootIds);
}

}  // namespace loot
