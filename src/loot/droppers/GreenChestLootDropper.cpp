/*
 * Offers a drop action when "DropLootAction" arrives with a proposal list. When run, the action
 * tries a weapon if the chest count stands at 2, and otherwise, or if that attempt fails, makes an
 * ordinary drop. The count is only read here, so it must be lowered after the drop.
 */
#include "loot/droppers/GreenChestLootDropper.h"

#include "engine/base/Log.h"
#include "loot/LootManager.h"
#include "loot/droppers/DropHelper.h"
#include "turn/ai/WeightedActionList.h"
#include "world/GameData.h"
#include "world/RandomHelper.h"

namespace loot {

bool GreenChestLootDropper::OnEvent(const std::string& eventId, world::EventArgs* args) {
  if (eventId != "DropLootAction" || !args) return false;
  if (auto* proposals = args->get<turn::WeightedActionList>(0)) proposals->Add({kActionWeight, [this] { return Drop(); }});
  return false;
}

// Returns true whatever came of the drop.
bool GreenChestLootDropper::Drop() {
  world::Square* square = DropHelper::ShuffledFootprintSquare(DropHelper::Dropper(*this));
  if (world::GameData::greenChestRemaining == 2 && DropFirstWeapon(square)) return true;
  DropOrdinary(square);
  return true;
}

bool GreenChestLootDropper::DropFirstWeapon(world::Square* square) {
  LootManager* manager = LootManager::instance;
  if (!manager) return false;
  std::string id;
  // The bound is inclusive: attempts 0 to 10000 may be refused, and the weapon of attempt 10001 is
  // kept even if its rarity differs.
  for (int attempt = 0; attempt <= kWeaponAttempts; ++attempt) {
    // The wanted rarity is drawn anew on each attempt, along with the weapon it is compared to.
    const world::RarityLevel wanted = world::RandomHelper::TotallyRandomRarity({0, 1000, 100, 10, 1});
    id = manager->RandomLootIdByType("weapon", nullptr);
    const auto rarity = id.empty() ? std::nullopt : manager->TemplateRarity(id);
    // With no weapon to give, the chest gives what any later green chest would.
    if (!rarity) {
      engine::Log::error("The first green chest found no weapon template (\"" + id + "\"): it drops an ordinary loot");
      return false;
    }
    if (*rarity == wanted) break;
  }
  manager->DropLoot(square, id, true, nullptr);
  return true;
}

void GreenChestLootDropper::DropOrdinary(world::Square* square) {
  // In the order of RarityWeights, this puts 95 on level1 and 5 on level2, with no weight on
  // nothing or collectible.
  const auto rarity = world::RandomHelper::LootRarity({0, 0, 95, 5, 0, 0});
  if (!rarity) return;
  DropHelper::DropRuneOrRarity(square, *rarity, DropHelper::kSingleDropEnvironment);
}

}  // namespace loot
