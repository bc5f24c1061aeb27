/*
 * Runs ImprovableCharacter over many level seeds and checks what it returns as spent against what
 * really changed in the character's health and carriers. A case first catalogues loot templates
 * and calls InitLoots, then seeds the run, builds a character with the carriers it needs and calls
 * Improve or AddObject. The draws come from the current RunSeed, so results that depend on chance
 * are asserted as bounds for each seed and as something seen at least once over the whole loop.
 */
#include <memory>

#include "loot/ImprovableCharacter.h"
#include "loot/LootCollector.h"
#include "loot/LuckyCharm.h"
#include "loot/OffHandItem.h"
#include "loot/Weapon.h"
#include "loot/carriers/AccessoryCarriers.h"
#include "loot/carriers/DefaultLootCarrier.h"
#include "turn/characters/Boss.h"
#include "turn/characters/Character.h"
#include "world/RunSeed.h"
#include "world/health/IsAlive.h"

#include "LootFixture.h"

namespace loottest {
namespace {

using world::RarityLevel;

// Characters improved on the run's level-generation source, seed by seed.
class ImprovableCharacterTest : public LootTest {
 protected:
  std::unique_ptr<world::RunSeed> seed;

  void Seed(int levelSeed) {
    // Ends the old seed before the new one is built. Assigning directly would construct the new
    // RunSeed while the old one still lived and destroy the old one last.
    seed.reset();
    seed = std::make_unique<world::RunSeed>(1, "base_Hero", "Base", "forest_Boss", 7, levelSeed);
  }
  // Assembles the template's JSON by joining raw strings. The arguments are not escaped, so they
  // must contain no quotes or backslashes; kind has to be the type name of a loot component.
  void CatalogueLoot(const std::string& id, const std::string& kind, const std::string& rarity) {
    Register(id, R"({"components": [{"type": "InGameEntity", "id": ")" + id +
                     R"(", "environments": "Forest"}, {"type": "SpriteRenderer", "sprite": ")" + id +
                     R"("}, {"type": ")" + kind + R"(", "rarity": ")" + rarity + R"("}]})");
  }
  // One weapon of each rarity the improvement can give.
  void Weapons() {
    CatalogueLoot("test_Stick", "Weapon", "BANAL");
    CatalogueLoot("test_Sword", "Weapon", "RARE");
    CatalogueLoot("test_Axe", "Weapon", "EXTRAORDINARY");
    CatalogueLoot("test_Blade", "Weapon", "FABLED");
    // Comes after the registrations, so that the manager can find all four templates.
    manager->InitLoots();
  }

  // A computer character with health, a collector and a weapon carrier.
  world::InGameEntity* Improvable(int health = 6) {
    // No carrier is added here: a test that wants one calls Give on the result, and a test may
    // leave it out on purpose.
    auto* character = Character("test_Goblin");
    auto* node = character->object();
    node->addComponent<turn::Character>();
    auto* alive = node->addComponent<world::IsAlive>();
    // The maximum is set before InitHealth, so health starts from the requested value and not the
    // component's default.
    alive->healthPointsMax = health;
    alive->InitHealth();
    node->addComponent<loot::LootCollector>();
    node->addComponent<loot::ImprovableCharacter>();
    return character;
  }
  // Dereferences without a check, so the character must come from Improvable; the same holds for
  // Collector.
  static loot::ImprovableCharacter& Improver(world::InGameEntity* c) {
    return *c->object()->getComponent<loot::ImprovableCharacter>();
  }
  static loot::LootCollector& Collector(world::InGameEntity* c) {
    return *c->object()->getComponent<loot::LootCollector>();
  }
  // Ends the frame first, so that loot already marked for destruction is gone. The result is 1 or
  // 0 for present or absent, not a count.
  int LiveLoots(const std::string& id) {
    EndFrame();
    return runtime.findByName(id) ? 1 : 0;
  }
};

TEST_F(ImprovableCharacterTest, APowerBelowOneWeakensByAtMostTwoAndReportsOneOrLessDownToMinusOne) {
  Weapons();
  bool weakened = false;
  bool lostLoot = false;
  for (int s = 0; s < 200; ++s) {
    SCOPED_TRACE("seed " + std::to_string(s));
    Seed(s);
    auto* character = Improvable(6);
    auto* weapons = Give<loot::WeaponCarrier>(character);
    loot::Weapon* carried = Make<loot::Weapon>("test_Carried");
    weapons->PickUpLoot(carried);
    // The handle turns empty when the weapon is destroyed, which a raw pointer could not show.
    engine::Handle<loot::Weapon> kept = carried;
    const int spent = Improver(character).Improve(0);
    EndFrame();
    EXPECT_LE(spent, 1);
    EXPECT_GE(spent, -1);
    const int max = character->object()->getComponent<world::IsAlive>()->HealthMax();
    // Six points weakened by at most two leave four.
    EXPECT_GE(max, 4);
    weakened = weakened || max < 6;
    lostLoot = lostLoot || !kept;
    // Removes the character, so that the next seed starts with a fresh one at full health.
    character->object()->destroy();
    EndFrame();
  }
  EXPECT_TRUE(weakened) << "some seeds lower the health";
  EXPECT_TRUE(lostLoot) << "some seeds take a loot away";
}

TEST_F(ImprovableCharacterTest, AddingALootWithNoPowerToSpendGivesABanalOne) {
  Weapons();
  for (int power : {0, -1, -2}) {
    for (int s = 0; s < 300; ++s) {
      Seed(s);
      auto* character = Improvable();
      auto* weapons = Give<loot::WeaponCarrier>(character);
      const int spent = Improver(character).AddObject(power, Collector(character));
      // An assertion that stops the test, because front() on an empty list below would be
      // undefined.
      ASSERT_EQ(weapons->Count(), 1) << "power " << power << ", seed " << s;
      EXPECT_EQ(weapons->Loots().front()->Rarity(), RarityLevel::BANAL) << "power " << power << ", seed " << s;
      // The banal loot is reported as costing at least 1 even when the power was 0 or negative.
      EXPECT_GE(spent, 1);
      character->object()->destroy();
      EndFrame();
    }
  }
}

TEST_F(ImprovableCharacterTest, TheRarityStepTakesOneDrawWhateverThePower) {
  // Nothing to draw from: the improvement stops right after the rarity step.
  for (int power : {5, 0, -3}) {
    SCOPED_TRACE(power);
    world::SeededRandom twin(0);
    {
      // Built with the same arguments as Seed(11), so twin becomes a copy of the source at its
      // starting state. The inner block ends this run before the tested one begins.
      world::RunSeed reference(1, "base_Hero", "Base", "forest_Boss", 7, 11);
      twin = reference.RandomLevelGeneration();
    }
    Seed(11);
    auto* character = Improvable();
    EXPECT_EQ(Improver(character).AddObject(power, Collector(character)), 0);
    // Replays on the copy what AddObject should have drawn: one integer, then one double.
    twin.Next(1, 30);
    twin.NextDouble();
    // The next values agree only if both sources have advanced equally; the wide range makes a
    // chance match very unlikely.
    EXPECT_EQ(seed->RandomLevelGeneration().Next(0, 1 << 30), twin.Next(0, 1 << 30));
    character->object()->destroy();
    EndFrame();
  }
}

TEST_F(ImprovableCharacterTest, ANewLootWithoutItsCarrierOrWorseThanABossesOwnIsDestroyed) {
  CatalogueLoot("test_Stick", "Weapon", "BANAL");
  manager->InitLoots();
  Seed(3);
  auto* unarmed = Improvable();
  // A power of 5 is enough, yet nothing counts as spent because the weapon found no carrier.
  EXPECT_EQ(Improver(unarmed).AddObject(5, Collector(unarmed)), 0) << "no weapon carrier";
  EXPECT_EQ(LiveLoots("test_Stick"), 0);

  auto* boss = Improvable();
  boss->object()->addComponent<turn::Boss>();
  auto* weapons = Give<loot::WeaponCarrier>(boss);
  // The catalogue holds just a banal weapon, so whatever is drawn is worse than this fabled one.
  loot::Weapon* own = Make<loot::Weapon>("test_Legend", RarityLevel::FABLED);
  weapons->PickUpLoot(own);
  EXPECT_EQ(Improver(boss).AddObject(5, Collector(boss)), 0);
  EXPECT_EQ(weapons->Loots(), std::vector<loot::Loot*>{own}) << "the boss keeps the better loot";
  EXPECT_EQ(LiveLoots("test_Stick"), 0);
}

TEST_F(ImprovableCharacterTest, OffHandItemsAndLuckyCharmsFindTheirCarriers) {
  CatalogueLoot("test_Shield", "OffHandItem", "BANAL");
  CatalogueLoot("test_Clover", "LuckyCharm", "BANAL");
  manager->InitLoots();
  int shields = 0;
  int clovers = 0;
  for (int s = 0; s < 40; ++s) {
    Seed(s);
    auto* character = Improvable();
    auto* offHand = Give<loot::OffHandItemCarrier>(character);
    auto* charms = Give<loot::LuckyCharmCarrier>(character);
    EXPECT_GE(Improver(character).AddObject(5, Collector(character)), 1);
    shields += offHand->Count();
    clovers += charms->Count();
    // One call adds one loot, which must land in the carrier of its own kind.
    EXPECT_EQ(offHand->Count() + charms->Count(), 1);
    character->object()->destroy();
    EndFrame();
  }
  // Over forty seeds both kinds must turn up, otherwise one of the two carriers would go untested.
  EXPECT_GT(shields, 0);
  EXPECT_GT(clovers, 0);
}

}  // namespace
}  // namespace loottest
