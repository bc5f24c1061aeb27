/*
 * Builds a ring with two labelled spies and an Upgradable, spends runes on it through Upgrade, and
 * checks which spies were raised and which level and parameters were shown. A level names its
 * components by string, and the names are resolved against the ring that holds the Upgradable.
 * Both spies write to the fixture's one journal, so the journal gives the order of the raises as
 * well as their number.
 */
#include "loot/LootList.h"
#include "loot/Ring.h"
#include "loot/Upgradable.h"
#include "loot/carriers/RingCarrier.h"
#include "loot/LootFixture.h"

namespace loottest {
namespace {

// A second spy class, so levels can name two different components.
struct Glow : Spy {};

class UpgradableTest : public LootTest {
 protected:
  UpgradableTest() {
    auto& registry = engine::ComponentRegistry::instance();
    // Levels refer to components by registered name, so the names used in the tests must match
    // these two strings.
    registry.add<Spy>("Spy");
    registry.add<Glow>("Glow");
  }
  // A ring with a Spy "spy" and a Glow "glow" behind it.
  loot::Ring* RingWithLevels(std::vector<loot::UpgradeComponents> levels, std::vector<std::string> tail = {},
                             std::vector<std::string> tailParameters = {}) {
    loot::Ring* ring = Make<loot::Ring>("base_Ring");
    auto* spy = ring->object()->addComponent<Spy>();
    spy->label = "spy";
    spy->journal = &journal;
    auto* glow = ring->object()->addComponent<Glow>();
    glow->label = "glow";
    glow->journal = &journal;
    auto* upgradable = ring->object()->addComponent<loot::Upgradable>();
    // Without a tail the listed levels are all there is; a tail makes the upgrades endless.
    upgradable->upgradeLevels = std::move(levels);
    upgradable->infiniteUpgradableComponents = std::move(tail);
    upgradable->infiniteUpgradableParameters = std::move(tailParameters);
    return ring;
  }
  static loot::Upgradable* Levels(loot::Ring* ring) { return ring->getComponent<loot::Upgradable>(); }
};

TEST_F(UpgradableTest, ListedLevelsRunOutAndTheLootNoLongerOffersItself) {
  loot::Ring* ring = RingWithLevels({{{"Spy"}, {"1"}}, {{"Glow"}, {"2"}}});
  auto* levels = Levels(ring);
  // The level starts at 1 and each listed entry adds one, so two entries end at 3.
  EXPECT_EQ(levels->LevelMax(), 3);
  std::vector<int> shown{levels->CurrentLevel()};
  // One rune more than there are levels: the third raises nothing and leaves the level at 3.
  for (int rune = 0; rune < 3; ++rune) {
    levels->Upgrade(false);
    shown.push_back(levels->CurrentLevel());
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 3}));
  EXPECT_EQ(journal, (Journal{"spy:RunicUpgrade", "glow:RunicUpgrade"}));
  EXPECT_FALSE(levels->IsUpgradable());
  EXPECT_TRUE(levels->Parameters().empty());
  // A loot that can still be raised would add itself to the list carried by the event; this one
  // must leave it empty.
  auto list = std::make_shared<loot::LootList>();
  world::EventArgs args(list);
  ring->OnEvent("GetUpgradableLoots", &args);
  EXPECT_TRUE(list->loots.empty());
}

TEST_F(UpgradableTest, AnEndlessTailRaisesItsComponentsWithItsParameters) {
  loot::Ring* ring = RingWithLevels({{{"Spy"}, {"first"}}}, {"Glow"}, {"again"});
  auto* levels = Levels(ring);
  // -1 stands for no maximum, which the non-empty tail causes.
  EXPECT_EQ(levels->LevelMax(), -1);
  EXPECT_EQ(levels->Parameters(), std::vector<std::string>{"first"});
  levels->Upgrade(false);
  // One listed upgrade and three from the tail take the level from 1 to 5.
  for (int rune = 0; rune < 3; ++rune) {
    EXPECT_EQ(levels->Parameters(), std::vector<std::string>{"again"});
    levels->Upgrade(false);
  }
  EXPECT_TRUE(levels->IsUpgradable());
  EXPECT_EQ(levels->CurrentLevel(), 5);
  EXPECT_EQ(journal, (Journal{"spy:RunicUpgrade", "glow:RunicUpgrade", "glow:RunicUpgrade", "glow:RunicUpgrade"}));
}

TEST_F(UpgradableTest, NamesAreLookedUpOnTheLoot) {
  // A missing name is skipped but the level counts; a name twice raises its component twice.
  loot::Ring* ring = RingWithLevels({{{"Missing"}, {}}, {{"Spy", "Spy"}, {}}});
  auto* levels = Levels(ring);
  // The first level names only a component the ring lacks, so nothing is found, yet the rune below
  // still moves the level to 2.
  EXPECT_TRUE(levels->UpgradableGameComponents().empty());
  levels->Upgrade(false);
  EXPECT_EQ(levels->CurrentLevel(), 2);
  EXPECT_EQ(levels->UpgradableGameComponents().size(), 2u);
  levels->Upgrade(false);
  EXPECT_EQ(journal, (Journal{"spy:RunicUpgrade", "spy:RunicUpgrade"}));
}

TEST_F(UpgradableTest, TheRuneReachesOnlyTheRaisedComponentsWhichReadTheLevelBeingApplied) {
  loot::Ring* ring = RingWithLevels({{{"Spy"}, {"+2"}}, {{"Spy"}, {"+3"}}});
  world::InGameEntity* holder = CharacterAt("holder", 1, 1);
  Give<loot::RingCarrier>(holder)->PickUpLoot(ring);
  // Drops whatever the pick-up wrote, so that the journal holds the upgrade alone.
  journal.clear();
  std::vector<std::string> read;
  // Reads the parameters while the spy is being raised. They must still be "+2": if the level
  // moved on before the components heard the rune, the spy would read "+3".
  ring->getComponent<Spy>()->react = [&](const std::string& id, world::EventArgs*) {
    if (id == "RunicUpgrade") read = Levels(ring)->Parameters();
  };
  Levels(ring)->Upgrade(false);
  EXPECT_EQ(journal, Journal{"spy:RunicUpgrade"});  // not the holder, not the glow
  EXPECT_EQ(read, std::vector<std::string>{"+2"});
}

}  // namespace
}  // namespace loottest
