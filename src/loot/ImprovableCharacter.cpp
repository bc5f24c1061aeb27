/*
 * Spends a stage's power on one character: some coins, then one change to its loot, health or
 * mana. Improve draws which change to try and falls back to health or mana when the loot change
 * reports 0. The draws share one seeded sequence, so adding, dropping or reordering one shifts the
 * results of those after it. The private steps return the power they used, which may be zero or
 * negative when the character was weakened.
 */
#include "loot/ImprovableCharacter.h"

#include <vector>

#include "engine/objects/Object.h"
#include "loot/Loot.h"
#include "loot/LootCarrierHelper.h"
#include "loot/LootCollector.h"
#include "loot/LootHelper.h"
#include "loot/LootManager.h"
#include "loot/carriers/LootCarrier.h"
#include "loot/spells/SpellCaster.h"
#include "turn/characters/Character.h"
#include "world/GameContext.h"
#include "world/RandomHelper.h"
#include "world/board/InGameEntity.h"
#include "world/health/IsAlive.h"
#include "world/level/StageSources.h"

namespace loot {

namespace {

// The index drawn is the number of coins. The weights add up to 100, so no coin comes 65 times in
// 100, one 30, two 4 and three once.
const std::vector<float> kCoinWeights{65, 30, 4, 1};

int NumBoss() { return world::GameContext::instance().NumBoss(); }

// The rarity step over the weights p, p - 2a, p - 4a, p - 8a, in one draw. With nothing to
// weigh the walk would end on the rarest step: a weakened character gets a banal loot.
int RarityStep(int power, int a, world::SeededRandom& random) {
  // Power 40 with a = 3 gives 40, 34, 28 and 16 of 118, so the rarest step comes about 14 times in
  // 100. A larger a pulls the draw towards the lower steps.
  const std::vector<float> weights{static_cast<float>(power), static_cast<float>(power - 2 * a),
                                   static_cast<float>(power - 4 * a), static_cast<float>(power - 8 * a)};
  float sum = 0;
  for (float weight : weights) sum += weight;
  // Power 10 with a = 3 gives 10, 4, -2 and -14, a sum of -2, and so step 0.
  if (sum <= 0) {
    // The number is thrown away, but drawing it uses up one place in the sequence as the weighted
    // choice does, so later draws stay in step.
    random.NextDouble();
    return 0;
  }
  return world::RandomHelper::Choose(weights, &random);
}

}  // namespace

world::InGameEntity* ImprovableCharacter::Self() const { return object()->getComponent<world::InGameEntity>(); }

bool ImprovableCharacter::IsBoss() const { return object()->getComponentByClassName("Boss") != nullptr; }

int ImprovableCharacter::Improve(int stagePower) {
  world::SeededRandom& random = world::LevelGenerationSource();
  // The upper bound is excluded: 1 tries to improve a carried loot, 0 tries to add one, and 2 goes
  // straight to health or mana.
  const int k = random.Next(0, 3);
  // Coins come on top: their number does not enter the result.
  if (object()->getComponent<turn::Character>()) AddCoins(random);
  if (k == 1) {
    if (Loot* carried = LootHelper::RandomLoot(Self(), &random))
      if (int improved = LootHelper::ImproveLoot(carried, &random)) return improved;
  } else if (k == 0) {
    if (auto* collector = object()->getComponent<LootCollector>())
      if (int added = AddObject(stagePower, *collector)) return added;
  }
  // Reached also when a loot change returned 0. Three of the four values go to health, the fourth
  // to mana or the loss of a loot.
  const int m = random.Next(0, 4);
  if (m <= 2) return ImproveHealth(stagePower, random);
  return ImproveManaOrLoseLoot(stagePower, random);
}

void ImprovableCharacter::AddCoins(world::SeededRandom& random) {
  const int coins = world::RandomHelper::Choose(kCoinWeights, &random);
  for (int i = 0; i < coins; ++i)
    if (auto* self = Self()) self->FireEvent("PickUpCoin");
}

int ImprovableCharacter::ImproveHealth(int stagePower, world::SeededRandom& random) {
  auto* health = object()->getComponent<world::IsAlive>();
  // Without health to change, one point still counts as spent and no further number is drawn.
  if (!health) return 1;
  // The health keeper never lowers a boss.
  return Change(stagePower, random, [health](int by) { health->AddHealthMax(by); });
}

int ImprovableCharacter::ImproveManaOrLoseLoot(int stagePower, world::SeededRandom& random) {
  // The draw stands last, so it is made only for a weakened character that is no boss; one time in
  // four such a character loses a loot.
  if (stagePower < 1 && !IsBoss() && random.Next(0, 4) == 0) return LoseLoot(random);
  auto* caster = object()->getComponent<SpellCaster>();
  if (!caster) return 1;
  // The caster restores only while its mana is below the maximum.
  return Change(stagePower, random, [caster](int by) { caster->RestoreManaPoints(by); });
}

int ImprovableCharacter::Change(int stagePower, world::SeededRandom& random, const std::function<void(int)>& by) {
  if (stagePower < 1) {
    const int lost = random.Next(0, 3);
    by(-lost);
    // Losing 2 points gives -1, losing 1 gives 0, and losing none gives 1.
    return 1 - lost;
  }
  by(random.Next(1, NumBoss() + 1));
  // The price is 1 however large the raise was; with three bosses the raise is 1 to 3.
  return 1;
}

int ImprovableCharacter::LoseLoot(world::SeededRandom& random) {
  const auto carriers = object()->getComponents<LootCarrier>();
  if (carriers.empty()) return 1;
  // The carrier is drawn first and a loot within it second, so a loot alone in its carrier is
  // likelier to go than one among several. An empty carrier may be drawn, and then nothing is
  // lost.
  LootCarrier* carrier = carriers[random.Next(0, static_cast<int>(carriers.size()))];
  const auto loots = carrier->Loots();
  if (loots.empty()) return 1;
  Loot* lost = loots[random.Next(0, static_cast<int>(loots.size()))];
  if (lost->Rarity() == world::RarityLevel::UNAVAILABLE) return 1;
  // The carrier lets go before the object is destroyed, so it is not left holding a dead loot.
  carrier->LoseLoot(lost);
  lost->object()->destroy();
  // Gives 0 or -1, as the draw is 1 or 2.
  return 1 - random.Next(1, 3);
}

int ImprovableCharacter::AddObject(int stagePower, LootCollector& collector) {
  world::SeededRandom& random = world::LevelGenerationSource();
  const int a = random.Next(1, 30);
  // Both draws are made before the manager is looked for, so they are used up even when there is
  // none.
  const int step = RarityStep(stagePower, a, random);
  auto* manager = LootManager::instance;
  if (!manager) return 0;
  // Adding the step to BANAL relies on the rarity levels following one another in the enum.
  const std::string id = manager->RandomLootId(static_cast<world::RarityLevel>(static_cast<int>(world::RarityLevel::BANAL) + step), &random);
  if (id.empty()) return 0;
  Loot* added = manager->NewLoot(id);
  if (!added) return 0;
  LootCarrier* carrier = collector.IsPickable(added) ? LootCarrierHelper::LootCarrierByType(object(), added->Type()) : nullptr;
  const auto held = carrier ? carrier->Loots() : std::vector<Loot*>{};
  // A boss keeps what it holds when the new loot is worth less; at equal worth the new one
  // replaces it.
  if (!carrier || (IsBoss() && !held.empty() && LootHelper::LootValue(added) < LootHelper::LootValue(held.front()))) {
    // The loot was already created to be judged, so a refused one must be destroyed. The 0 sends
    // Improve on to health or mana.
    added->object()->destroy();
    return 0;
  }
  // The carrier's own type names the event: "ReplaceOffHandItem", not a capitalised kind.
  if (auto* self = Self()) self->FireEvent("Replace" + carrier->LootType(), world::EventArgs(added));
  // Step 2 costs 3, plus whatever improving the new loot returns.
  return step + 1 + LootHelper::ImproveLoot(added, &random);
}

}  // namespace loot
