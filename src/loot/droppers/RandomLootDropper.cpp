/*
 * Adds a drop action to the list carried by "DropLootAction"; the rarity is drawn only when that
 * action runs. The action captures this component, which must still exist at that moment.
 */
#include "loot/droppers/RandomLootDropper.h"

#include "loot/droppers/DropHelper.h"
#include "turn/ai/WeightedActionList.h"
#include "world/RandomHelper.h"

namespace loot {

bool RandomLootDropper::OnEvent(const std::string& eventId, world::EventArgs* args) {
  if (eventId != "DropLootAction" || !args) return false;
  if (auto* proposals = args->get<turn::WeightedActionList>(0)) proposals->Add({actionWeight, [this] { return Drop(); }});
  return false;
}

bool RandomLootDropper::Drop() {
  const auto rarity = world::RandomHelper::LootRarity(Weights());
  // A draw of nothing ends here, before the rune check, so it rules out a rune too.
  if (!rarity) return true;
  DropHelper::DropRuneOrRarity(DropHelper::ShuffledFootprintSquare(DropHelper::Dropper(*this)), *rarity,
                               DropHelper::kSingleDropEnvironment);
  return true;
}

}  // namespace loot
