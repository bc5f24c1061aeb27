/*
 * Drops up to `lootsNumber` random loots on squares of the owner's board, each flying out from the
 * owner. The triggering event calls Rain at once, while DefenseAction and BoringAction only
 * propose it to a computer character for later. The item or spell is charged once per rain, and
 * only if at least one loot fell.
 */
#include "effects/economy/CreateLoot.h"

#include "effects/core/EffectRules.h"
#include "effects/core/EffectText.h"
#include "effects/economy/EconomyRules.h"
#include "engine/time/Random.h"
#include "loot/LootManager.h"
#include "services/Lang.h"
#include "turn/ai/WeightedActionList.h"
#include "world/board/InGameEntity.h"

namespace effects {

namespace {
// Both proposals run the same Rain and differ only in this priority.
constexpr int kDefensePriority = 15;
constexpr int kBoringPriority = 50;
}  // namespace

bool CreateLoot::DefaultEffect(world::EventArgs*) { return Rain(); }

bool CreateLoot::Rain() {
  if (lootsNumber <= 0) return false;
  bool dropped = false;
  for (int i = 0; i < lootsNumber; ++i) {
    // The owner is looked up again for every drop, so the rain stops as soon as the loot has no
    // carrier any more. Loots already dropped still count as a use.
    world::InGameEntity* owner = EffectRules::Owner(*object());
    if (!owner) break;
    // A failed drop does not end the rain: with `lootsNumber` 3 and one failure, two loots fall
    // and the result is still true.
    if (DropOne(*owner)) dropped = true;
  }
  if (!dropped) return false;
  CheckItem();
  CheckSpell();
  return true;
}

// The square is chosen once and kept through the retries; each retry draws a new rarity and a new
// loot for it.
bool CreateLoot::DropOne(world::InGameEntity& owner) const {
  auto* manager = loot::LootManager::instance;
  world::Square* target = EconomyRules::RandomLootableSquare(owner);
  if (!manager || !target) return false;
  const engine::Vec3 from = owner.object()->worldPosition();
  // A square that refuses every drop, or rarities without loots, would never end this.
  return EconomyRules::Retry([&] {
    const std::string id = manager->RandomLootId(EconomyRules::DrawRarity(kRarityWeights), nullptr);
    return !id.empty() && manager->DropLootWithTrail(from, target, id, loot::LootManager::kRarityStars);
  });
}

bool CreateLoot::DefenseAction(turn::WeightedActionList* list) { return Propose(list, kDefensePriority); }

bool CreateLoot::BoringAction(turn::WeightedActionList* list, world::InGameEntity*) {
  return Propose(list, kBoringPriority);
}

// Goes on for one draw in three (0 out of 0 to 2), and only while the loot has an owner. Rain
// checks the owner again when the proposal is carried out, as the loot may have been put down in
// between.
bool CreateLoot::Propose(turn::WeightedActionList* list, int priority) {
  if (!EffectRules::Owner(*object()) || engine::Random::shared().range(0, 3) != 0) return false;
  engine::Handle<CreateLoot> self(this);
  return EffectRules::Propose(list, priority, [self] { return self && self->Rain(); });
}

bool CreateLoot::RunicUpgrade() {
  ++lootsNumber;
  return true;
}

std::string CreateLoot::EffectDescription() {
  return services::Lang::Str("create_loot_effect", {std::to_string(lootsNumber)});
}

// The step of one is written here and in RunicUpgrade; both must change together or the preview
// shows a wrong number.
std::string CreateLoot::RunicUpgradeDescription() {
  return services::Lang::Str("create_loot_effect", {EffectText::RuneNumber(lootsNumber, lootsNumber + 1)});
}

// The argument count of an event must match its handler exactly: DefenseAction takes one,
// BoringAction two and RunicUpgrade none. Otherwise the call is logged as a content error and
// nothing is proposed or upgraded.
const EffectHandlers& CreateLoot::Handlers() const {
  static const EffectHandlers handlers(Effect::Handlers(),
                                       {{"DefenseAction", EffectHandlers::of(&CreateLoot::DefenseAction)},
                                        {"BoringAction", EffectHandlers::of(&CreateLoot::BoringAction)},
                                        {"RunicUpgrade", EffectHandlers::of(&CreateLoot::RunicUpgrade)}});
  return handlers;
}

}  // namespace effects
