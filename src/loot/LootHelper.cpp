/*
 * Values loots, draws between them, raises their level and finds who acts for them. LootValue
 * feeds the weighted draw of LootChoiceIA, ImproveLoot turns a weighted draw into a target level
 * for ImproveToLevel, and RandomLoot picks from the list that Loots gathers. The functions are
 * static and keep no state of their own.
 */
#include "loot/LootHelper.h"

#include <algorithm>

#include "engine/objects/Object.h"
#include "engine/time/Random.h"
#include "loot/DamageRange.h"
#include "loot/Loot.h"
#include "loot/Upgradable.h"
#include "loot/Weapon.h"
#include "loot/carriers/LootCarrier.h"
#include "world/GameContext.h"
#include "world/RandomHelper.h"
#include "world/SeededRandom.h"
#include "world/board/InGameEntity.h"

namespace loot {

namespace {

int RarityWorth(world::RarityLevel rarity) {
  switch (rarity) {
    case world::RarityLevel::RARE: return 3;
    case world::RarityLevel::EXTRAORDINARY: return 7;
    case world::RarityLevel::FABLED: return 12;
    default: return 1;
  }
}

int WeaponWorth(const Weapon& weapon) {
  int worth = 0;
  if (auto* damage = weapon.getComponent<DamageRange>()) worth += damage->AttackMin() + damage->AttackMax();
  if (weapon.Accuracy() > 90) worth += weapon.Accuracy() - 90;
  return worth;
}

}  // namespace

// The level multiplies the rarity worth only; the weapon worth is added afterwards. A RARE weapon
// at level 2 with attack 2 to 4 and accuracy 95 is worth 3 * 2 + 6 + 5 = 17.
int LootHelper::LootValue(const Loot* loot) {
  if (!loot) return 0;
  int value = RarityWorth(loot->Rarity());
  if (auto* upgradable = loot->getComponent<Upgradable>()) value *= upgradable->CurrentLevel();
  if (auto* weapon = loot->getComponent<Weapon>()) value += WeaponWorth(*weapon);
  return value;
}

int LootHelper::LootChoiceIA(const Loot* current, const Loot* offered) {
  return world::RandomHelper::Choose(
      {static_cast<float>(LootValue(current)), static_cast<float>(LootValue(offered))});
}

int LootHelper::ImproveToLevel(Loot* loot, int level) {
  auto* upgradable = loot ? loot->getComponent<Upgradable>() : nullptr;
  if (!upgradable) return 0;
  int upgrades = 0;
  // Stops at the level asked or when the loot can take no more upgrades, so the count may fall
  // short.
  while (upgradable->CurrentLevel() < level && upgradable->IsUpgradable()) {
    upgradable->Upgrade(false);
    ++upgrades;
  }
  return upgrades;
}

int LootHelper::ImproveLoot(Loot* loot, world::SeededRandom* random) {
  if (!loot) return 0;
  const int index = world::RandomHelper::Choose({1, 3, 23, 46, 23, 3, 1}, random);
  const int bosses = world::GameContext::instance().NumBoss();
  // Index 3 is the likeliest, at 46 in 100. With 2 bosses, index 6 targets level 5: a loot at
  // level 1 gets 4 upgrades if it can take them, and 2 are returned.
  const int upgrades = ImproveToLevel(loot, index + bosses - 3);
  return std::max(0, upgrades - bosses);
}

std::vector<Loot*> LootHelper::Loots(const world::InGameEntity* entity) {
  std::vector<Loot*> all;
  if (!entity) return all;
  for (auto* carrier : entity->object()->getComponents<LootCarrier>())
    for (Loot* loot : carrier->Loots()) all.push_back(loot);
  return all;
}

Loot* LootHelper::RandomLoot(const world::InGameEntity* entity, world::SeededRandom* random) {
  const auto all = Loots(entity);
  // Returning before the draw leaves the seeded source untouched.
  if (all.empty()) return nullptr;
  const int count = static_cast<int>(all.size());
  return all[random ? random->Next(0, count) : engine::Random::shared().range(0, count)];
}

world::InGameEntity* LootHelper::RealActor(const engine::Object* object) {
  if (!object) return nullptr;
  Loot* loot = LootOf(object);
  if (loot && loot->Owner()) return loot->Owner();
  return object->getComponent<world::InGameEntity>();
}

}  // namespace loot
