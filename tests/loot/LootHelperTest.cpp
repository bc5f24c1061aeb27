/*
 * Checks how LootHelper prices, raises and lists loots and finds who acts for them. Each test
 * builds loots through the shared fixture, sets fields on their components directly and then calls
 * a static helper. Where a helper draws at random, a ScriptedRandom with the wanted numbers must
 * be in scope before the call.
 */
#include "loot/Amulet.h"
#include "loot/DamageRange.h"
#include "loot/LootHelper.h"
#include "loot/Ring.h"
#include "loot/Upgradable.h"
#include "loot/Weapon.h"
#include "loot/carriers/AccessoryCarriers.h"
#include "loot/carriers/RingCarrier.h"
#include "support/ScriptedRandom.h"
#include "loot/LootFixture.h"

namespace loottest {
namespace {

using loot::LootHelper;
using world::RarityLevel;

// Sits on the weapon's own object as its blow range; 2 to 4 brings the 6 in the worth checked
// below.
struct Blows : world::GameComponent, loot::DamageRange {
  int AttackMin() const override { return 2; }
  int AttackMax() const override { return 4; }
  bool OnEvent(const std::string&, world::EventArgs*) override { return false; }
};

class LootHelperTest : public LootTest {
 protected:
  // Here current counts from zero, so 0 is level 1, while levels is the number of raises the ring
  // has in all.
  loot::Ring* LeveledRing(RarityLevel rarity, int levels, int current = 0) {
    loot::Ring* ring = Make<loot::Ring>("base_Ring", rarity);
    auto* upgradable = ring->object()->addComponent<loot::Upgradable>();
    upgradable->upgradeLevels.resize(levels);
    upgradable->currentLevel = current;
    return ring;
  }
};

TEST_F(LootHelperTest, WorthGrowsWithRarityLevelAndTheWeaponsBlows) {
  EXPECT_EQ(LootHelper::LootValue(Make<loot::Ring>("a", RarityLevel::BANAL)), 1);
  EXPECT_EQ(LootHelper::LootValue(Make<loot::Ring>("a", RarityLevel::RARE)), 3);
  EXPECT_EQ(LootHelper::LootValue(Make<loot::Ring>("a", RarityLevel::EXTRAORDINARY)), 7);
  EXPECT_EQ(LootHelper::LootValue(Make<loot::Ring>("a", RarityLevel::FABLED)), 12);
  EXPECT_EQ(LootHelper::LootValue(Make<loot::Ring>("a", RarityLevel::UNAVAILABLE)), 1);
  // A current of 2 is level 3, and the level multiplies the worth of the rarity: 12 x 3 = 36.
  EXPECT_EQ(LootHelper::LootValue(LeveledRing(RarityLevel::FABLED, 3, 2)), 36);
  // Rare, level 2, blows of 2 to 4, 95 % accuracy: 3 x 2 + 6 + 5.
  loot::Weapon* weapon = Make<loot::Weapon>("base_Sword", RarityLevel::RARE);
  weapon->accuracy = 95;
  weapon->object()->addComponent<loot::Upgradable>()->currentLevel = 1;
  weapon->object()->addComponent<Blows>();
  EXPECT_EQ(LootHelper::LootValue(weapon), 17);
  weapon->accuracy = 90;
  EXPECT_EQ(LootHelper::LootValue(weapon), 12);
}

TEST_F(LootHelperTest, ADroppedLootIsRaisedMoreOftenOnceBossesAreBeaten) {
  struct Case {
    int bosses;
    float draw;  // on the weights 1, 3, 23, 46, 23, 3, 1
    int upgrades;
    int answer;
  };
  // The weights add up to 100, with running sums 1, 4, 27, 73, 96, 99, 100. So 99.5 falls in the
  // last slot (2 raises), 97 in the one before (1) and 80 in the fifth (0). Each beaten boss adds
  // a raise that the answer leaves out: two bosses and 99.5 raise the ring by 4 but answer 2.
  const std::vector<Case> cases{{0, 99.5f, 2, 2}, {0, 97, 1, 1}, {0, 80, 0, 0}, {1, 80, 1, 0}, {2, 99.5f, 4, 2}};
  for (const auto& c : cases) {
    game.numBoss = c.bosses;
    loot::Ring* ring = LeveledRing(RarityLevel::RARE, 6);
    testsupport::ScriptedRandom draws;
    draws.floats = {c.draw};
    EXPECT_EQ(LootHelper::ImproveLoot(ring, nullptr), c.answer) << c.bosses << " " << c.draw;
    EXPECT_EQ(ring->getComponent<loot::Upgradable>()->currentLevel, c.upgrades) << c.bosses << " " << c.draw;
  }
  EXPECT_EQ(LootHelper::ImproveLoot(nullptr, nullptr), 0);
}

TEST_F(LootHelperTest, ImprovingStopsAtTheLevelOrTheLastOne) {
  EXPECT_EQ(LootHelper::ImproveToLevel(Make<loot::Ring>("plain"), 4), 0);
  // Level 1 to level 3 takes two raises. The next ring runs out after its single one, and the
  // last, already at level 4, is not lowered.
  EXPECT_EQ(LootHelper::ImproveToLevel(LeveledRing(RarityLevel::RARE, 5), 3), 2);
  EXPECT_EQ(LootHelper::ImproveToLevel(LeveledRing(RarityLevel::RARE, 1), 3), 1);
  EXPECT_EQ(LootHelper::ImproveToLevel(LeveledRing(RarityLevel::RARE, 5, 3), 2), 0);
}

TEST_F(LootHelperTest, LootsAreListedCarrierByCarrierAndTheCarrierActsForThem) {
  world::InGameEntity* holder = CharacterAt("holder", 1, 1);
  auto* amulets = Give<loot::AmuletCarrier>(holder);
  auto* rings = Give<loot::RingCarrier>(holder, 2);
  loot::Ring* first = Make<loot::Ring>("first");
  loot::Ring* second = Make<loot::Ring>("second");
  loot::Amulet* amulet = Make<loot::Amulet>("amulet");
  rings->PickUpLoot(first);
  rings->PickUpLoot(second);
  amulets->PickUpLoot(amulet);
  // The amulet was picked up last but comes first, because its carrier was given to the holder
  // first.
  EXPECT_EQ(LootHelper::Loots(holder), (std::vector<loot::Loot*>{amulet, first, second}));
  testsupport::ScriptedRandom draws;
  draws.ints = {2};
  EXPECT_EQ(LootHelper::RandomLoot(holder, nullptr), second);
  EXPECT_EQ(LootHelper::RandomLoot(Character("empty"), nullptr), nullptr);
  EXPECT_EQ(LootHelper::RealActor(first->object()), holder);
  loot::Ring* lying = Lying<loot::Ring>("lying", 2, 2);
  EXPECT_EQ(LootHelper::RealActor(lying->object()), lying->Entity());
}

}  // namespace
}  // namespace loottest
