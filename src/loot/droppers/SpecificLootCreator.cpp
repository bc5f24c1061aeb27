/*
 * Places one drawn loot on the dropper's current square when an event comes, subject to a percent
 * roll and a cap on the number of drops. The cap is drawn once in awake and compared with a
 * running count on each event.
 */
#include "loot/droppers/SpecificLootCreator.h"

#include "engine/time/Random.h"
#include "loot/Loot.h"
#include "loot/LootManager.h"
#include "loot/droppers/DropHelper.h"
#include "world/GameContext.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/registry/SpeechBubbleManager.h"

namespace loot {

void SpecificLootCreator::awake() { potentialNumLoots = DropHelper::Between(numLootsMin, numLootsMax); }

bool SpecificLootCreator::ApplyEffect(const std::string&, world::EventArgs*) {
  const int draw = engine::Random::shared().range(0, 100);
  world::InGameEntity* creator = DropHelper::Dropper(*this);
  world::Square* square = creator ? creator->CurrentSquare() : nullptr;
  // A refusal here leaves the count alone, so a later event can still succeed. A square that
  // already holds a loot refuses too.
  if (lootsCreated >= potentialNumLoots || draw >= lootFrequency || !square || square->Loot()) return false;
  LootManager* manager = LootManager::instance;
  Loot* loot = manager ? manager->DropLoot(square, DropHelper::DrawOne(lootIds), true, nullptr) : nullptr;
  // A null loot still uses up one of the allowed drops; only the bubble is skipped.
  ++lootsCreated;
  if (sound && LootManager::OnHeroGrid(*square)) world::GameContext::instance().PlaySingle(sound);
  if (auto* bubbles = world::SpeechBubbleManager::instance; bubbles && loot)
    bubbles->DisplayBubble("SpeakBubble", creator, engine::Color{1, 1, 1, 1}, loot->Icon());
  return true;
}

}  // namespace loot
