/*
 * Plays throws from the event that starts them to the square where the weapon ends up. Throw()
 * fires the event on the thrower, who counts as animated during the flight, and Land() runs frames
 * until that is over and then flushes pending destructions. Results are therefore read after
 * Land(), except where a test looks at the flight itself. Computer characters are asked for
 * proposals through "AttackAction" and "BoringAction" with scripted draws, and the hero's button
 * is followed through the LootScreens hooks.
 */
#include "loot/weapons/ThrowableWeapon.h"

#include "loot/DamageRange.h"
#include "loot/LootScreens.h"
#include "loot/weapons/FightFixture.h"
#include "support/ScriptedRandom.h"
#include "turn/GameController.h"
#include "turn/ai/WeightedActionList.h"

using namespace fighttest;

namespace {

// The damage a weapon's blows may deal, as the real damage effect tells it.
struct Damage : world::GameComponent, loot::DamageRange {
  // The case table of the killing throw counts on this range: a roll of 4 can finish a target with
  // 4 health but not one with 6.
  int min = 2, max = 4;
  int AttackMin() const override { return min; }
  int AttackMax() const override { return max; }
  bool OnEvent(const std::string&, world::EventArgs*) override { return false; }
};

class ThrowableWeaponTest : public FightTest {
 protected:
  // A fixed seed keeps the draws the same in each run. Tests that depend on a particular draw put
  // a ScriptedRandom in front of it.
  engine::Random seeded{77};
  engine::ScopedRandom scopedRandom{seeded};
  world::GridWorld* grid = Board(4, 5);

  // The id "forest_Spear" becomes part of the event names and of the button's tag, so changing it
  // here means changing those strings too.
  loot::ThrowableWeapon* Spear(world::InGameEntity* holder, int blow = 1) {
    auto* weapon = Arm(holder, 100, blow, "spear", "forest_Spear");
    return weapon->object()->addComponent<loot::ThrowableWeapon>();
  }
  bool Throw(world::InGameEntity* thrower, world::Square* square) {
    // The thrower must hold exactly one weapon, or Held() gives null and the id below cannot be
    // read. The instance id goes along to tell this spear from others with the same name.
    auto* weapon = Held(thrower);
    return thrower->FireEvent("ThrowWeaponforest_Spear",
                              world::EventArgs(square, world::InstanceIdArg{weapon->object()->instanceId()}));
  }
  void Land(world::InGameEntity* thrower) {
    // A failed ASSERT leaves this helper but not the test that called it, so the expectations
    // after Land() still run.
    ASSERT_TRUE(driver.runUntil([&] { return !thrower->IsAnimated(); }, 5, "the throw to land"));
    // Destruction is deferred. Without this flush a weapon destroyed on landing would still look
    // alive to the test.
    runtime.destroyPending();
  }
  static world::InGameEntity* LootAt(world::Square* square) { return square->Loot(); }
};

TEST_F(ThrowableWeaponTest, AThrownWeaponFliesHitsAndLiesOnTheTargetsSquare) {
  auto* hero = Hero(grid, 0, 1);
  auto* goblin = Monster(grid, 3, 1);
  auto* spear = Spear(hero, 2);
  // Taken before the throw, because afterwards Held(hero) gives the replacement and no longer the
  // spear.
  engine::Object* node = spear->object();
  ASSERT_TRUE(Throw(hero, grid->Square(3, 1)));
  EXPECT_TRUE(hero->IsAnimated());
  EXPECT_EQ(node->localRotation, -90) << "turned eastwards";
  EXPECT_EQ(Health(goblin), 3) << "the blow lands on arrival";
  Land(hero);
  // 3 health less the blow of 2.
  EXPECT_EQ(Health(goblin), 1);
  ASSERT_EQ(LootAt(grid->Square(3, 1)), node->getComponent<world::InGameEntity>());
  // The spear has to forget its owner on landing; the carrier has meanwhile equipped the base
  // weapon in its place.
  EXPECT_EQ(spear->OwnWeapon()->Owner(), nullptr);
  ASSERT_TRUE(Held(hero));
  EXPECT_EQ(Held(hero)->Entity()->Id(), "base_BasicWeapon");
}

TEST_F(ThrowableWeaponTest, AWeaponLandingWhereALootLiesIsDestroyed) {
  auto* hero = Hero(grid, 0, 2);
  Monster(grid, 3, 2);
  auto* lying = engine::Object::create("forest_Axe")->addComponent<world::InGameEntity>();
  lying->object()->addComponent<loot::Weapon>();
  ASSERT_TRUE(grid->PlaceInGameEntity(grid->Square(3, 2), lying));
  // A handle and not a plain pointer: it turns false when the object is destroyed, whereas a
  // pointer would be left dangling.
  engine::Handle<engine::Object> node = Spear(hero)->object();
  ASSERT_TRUE(Throw(hero, grid->Square(3, 2)));
  Land(hero);
  EXPECT_FALSE(node);
  EXPECT_EQ(LootAt(grid->Square(3, 2)), lying);
}

TEST_F(ThrowableWeaponTest, OnlyAVisibleCharacterTwoSquaresAwayOrMoreCanBeAimedAt) {
  // From (1, 4) the squares (1, 3) and (2, 3) are one step away, (1, 1) is in his column but
  // empty, and (3, 4) is two columns along his row, the one valid target.
  auto* hero = Hero(grid, 1, 4);
  auto* spear = Spear(hero);
  Monster(grid, 1, 3);               // next to him
  Monster(grid, 2, 3);               // diagonal
  Monster(grid, 3, 2);               // out of sight
  auto* seen = Monster(grid, 3, 4);  // along his row
  EXPECT_FALSE(spear->CanThrow(hero, grid->Square(1, 3)));
  EXPECT_FALSE(spear->CanThrow(hero, grid->Square(2, 3)));
  EXPECT_FALSE(spear->CanThrow(hero, grid->Square(3, 2)));
  EXPECT_FALSE(spear->CanThrow(hero, grid->Square(1, 1))) << "nobody there";
  EXPECT_TRUE(spear->CanThrow(hero, grid->Square(3, 4)));
  EXPECT_FALSE(spear->CanThrow(seen, grid->Square(3, 4))) << "not at himself";
  // A built-in weapon is never thrown: its carrier would keep it while it lies on the board.
  spear->OwnWeapon()->rarity = world::RarityLevel::UNAVAILABLE;
  // The same call succeeded a few lines up, so the rarity alone makes the difference.
  EXPECT_FALSE(spear->CanThrow(hero, grid->Square(3, 4)));
  spear->OwnWeapon()->rarity = world::RarityLevel::BANAL;
  // A thrower without eyes throws nothing.
  hero->object()->getComponent<turn::Vision>()->destroy();
  // The Vision must really be gone before the throw is tried, hence the flush.
  runtime.destroyPending();
  EXPECT_FALSE(Throw(hero, grid->Square(3, 4)));
  EXPECT_FALSE(hero->IsAnimated());
}

TEST_F(ThrowableWeaponTest, AReflectedThrowComesBackHitsTheThrowerAndLiesOnHisSquare) {
  auto* hero = Hero(grid, 1, 4);
  auto* goblin = Monster(grid, 1, 1);
  auto* spear = Spear(hero);
  engine::Object* node = spear->object();
  // Argument 0 is the thrower, 1 the weapon's object and 2 its instance id. Returning true stops
  // the blow, and the "ThrowBack" events fired before that send the weapon home.
  ScriptOf(goblin)->on["ProjectileProtection"] = [](world::EventArgs* args) {
    auto* actor = args->get<world::InGameEntity>(0);
    // An id that is not the spear's comes first, and the spear must ignore it. The second event
    // carries the right one.
    actor->FireEvent("ThrowBack", world::EventArgs(actor, args->object(1), world::InstanceIdArg{*args->instanceId(2) + 1000}));
    actor->FireEvent("ThrowBack", world::EventArgs(actor, args->object(1), world::InstanceIdArg{*args->instanceId(2)}));
    return true;
  };
  // Only the weapon whose own id comes back answers.
  ScriptOf(hero)->on["ThrowBack"] = [](world::EventArgs*) { return false; };
  ASSERT_TRUE(Throw(hero, grid->Square(1, 1)));
  Land(hero);
  EXPECT_EQ(Health(goblin), 3);
  // 3 health less the default blow of 1. Had the wrong id been answered as well, he could have
  // been struck twice.
  EXPECT_EQ(Health(hero), 2) << "struck by his own weapon's roll";
  EXPECT_EQ(LootAt(grid->Square(1, 4)), node->getComponent<world::InGameEntity>());
  EXPECT_EQ(Held(hero)->Entity()->Id(), "base_BasicWeapon");
  // Both events reached the hero, although one of them moved the weapon.
  EXPECT_EQ(Only("base_Hero:ThrowBack").size(), 2u);
}

TEST_F(ThrowableWeaponTest, AThrowStoppedWithoutReturnDropsUnspentAndFreesTheThrower) {
  auto* hero = Hero(grid, 1, 4);
  auto* goblin = Monster(grid, 1, 1);
  engine::Object* node = Spear(hero)->object();
  // Stops the projectile but fires no "ThrowBack", so nobody is struck and the spear drops on the
  // target's square. Land() succeeding shows that the thrower is not left animated.
  ScriptOf(goblin)->on["ProjectileProtection"] = [](world::EventArgs*) { return true; };
  ASSERT_TRUE(Throw(hero, grid->Square(1, 1)));
  Land(hero);
  EXPECT_EQ(Health(goblin), 3);
  EXPECT_EQ(Health(hero), 3);
  EXPECT_EQ(LootAt(grid->Square(1, 1)), node->getComponent<world::InGameEntity>());
}

TEST_F(ThrowableWeaponTest, AComputerCharacterThrowsWhenTheThrowShouldKillElseOnACoinToss) {
  // The first draw picks the branch: below 25 a coin decides, from 25 on the damage roll is held
  // against the target's health. So {30, 4} against 6 proposes nothing, as 4 < 6, while {25, 2}
  // against 2 sits on the edge of the branch and still kills. The sight tests are drawn only once
  // the throw is wanted, which is why the refused cases end after two numbers.
  struct Case {
    std::deque<int> draws;  // branch, then the damage or the coin, then both sight tests
    int targetHealth;
    bool proposed;
  };
  const Case cases[] = {
      {{30, 4}, 6, false},         // 75 in 100 and 2-4 cannot kill 6
      {{30, 4, 0, 0}, 4, true},    // a killing throw
      {{25, 2, 0, 0}, 2, true},
      {{24, 1, 0, 0}, 6, true},    // 25 in 100, heads
      {{10, 0}, 6, false},         // tails
  };
  for (const Case& c : cases) {
    // A new board for each case keeps the characters of earlier cases out of sight and reach.
    // Goblin and hero stand three rows apart in one column.
    auto* board = Board(4, 5);
    auto* goblin = Monster(board, 1, 4);
    auto* hero = Hero(board, 1, 1, c.targetHealth);
    auto* spear = Spear(goblin);
    spear->object()->addComponent<Damage>();
    auto proposals = std::make_shared<turn::WeightedActionList>();
    {
      // Lives in its own block so that it ends before the draws of the throw itself are scripted
      // further down.
      testsupport::ScriptedRandom random;
      random.ints = c.draws;
      goblin->FireEvent("AttackAction", world::EventArgs(proposals, goblin, hero));
    }
    // The weapon reaches only its neighbours: what is proposed is the throw.
    ASSERT_EQ(proposals->Count(), c.proposed ? 1 : 0) << c.draws.front() << " " << c.targetHealth;
    if (!c.proposed) continue;
    EXPECT_EQ(proposals->actions[0].priority, 20);
    // The weapon remembers the square when it proposes, and the proposed action then throws at it.
    EXPECT_EQ(spear->TargetAction(), board->Square(1, 1));
    testsupport::ScriptedRandom random;
    random.ints = {0};  // the sight test of the throw itself
    EXPECT_TRUE(proposals->actions[0].execute());
    EXPECT_TRUE(goblin->IsAnimated());
  }
}

TEST_F(ThrowableWeaponTest, ABoredComputerCharacterThrowsAtAVisibleNonFriendOnceInTwenty) {
  auto* goblin = Monster(grid, 1, 4);
  auto* spear = Spear(goblin);
  auto* hero = Hero(grid, 1, 1);
  auto* wolf = Computer(grid, 3, 4, {"forest_Wolf"});
  // Computer() gives no Vision, unlike Monster(), so it is added here.
  wolf->object()->addComponent<turn::Vision>();
  Computer(grid, 3, 0, {"forest_Hidden"});  // not seen
  // The wolf stands two columns along the goblin's row, a fine target by distance, so it is the
  // friendship that rules him out.
  goblin->object()->getComponent<turn::PNJ>()->friendlyTypes = {"forest_Wolf"};
  // Returns how many actions the goblin proposes for the given draws; each call starts from an
  // empty list.
  auto ask = [&](std::deque<int> draws) {
    auto proposals = std::make_shared<turn::WeightedActionList>();
    testsupport::ScriptedRandom random;
    random.ints = std::move(draws);
    goblin->FireEvent("BoringAction", world::EventArgs(proposals, goblin));
    return proposals->Count();
  };
  // The sight tests of the hero and the hidden one (the friend is left out), then the chance.
  EXPECT_EQ(ask({0, 0, 5}), 0);
  // A chance draw of 4 passes where 5 did not: 5 values in 100, or one in twenty.
  EXPECT_EQ(ask({0, 0, 4, 0, 0, 0}), 1);
  EXPECT_EQ(spear->TargetAction(), hero->CurrentSquare());
}

TEST_F(ThrowableWeaponTest, TheHerosThrowButtonIsOfferedWhileATargetCanBeThrownAt) {
  std::vector<loot::TakeAction> added;
  std::vector<std::string> removed;
  // These hooks are static and hold references to the two local vectors, so they must not outlive
  // this test.
  loot::LootScreens::AddSecondTrayAction = [&](const loot::TakeAction& a) { added.push_back(a); };
  loot::LootScreens::RemoveSecondTrayAction = [&](const std::string& tag) { removed.push_back(tag); };
  auto* hero = Hero(grid, 1, 4);
  Spear(hero);
  turn::GameController::OnHeroTurnStart.raise();
  EXPECT_TRUE(added.empty()) << "nobody to throw at";
  // With nobody to aim at, the turn's start still takes the button away, so one left from before
  // cannot linger.
  EXPECT_EQ(removed, std::vector<std::string>{"DisplayThrowableforest_Spear"});
  auto* goblin = Monster(grid, 1, 1);
  turn::GameController::OnHeroActionStart.raise();
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(added[0].tag, "DisplayThrowableforest_Spear");
  // The button fires the "Choice" event and not the throw event used by Throw(), which needs a
  // square.
  EXPECT_EQ(added[0].eventId, "ThrowWeaponforest_SpearChoice");
  EXPECT_EQ(added[0].icon, "forest_Spear");
  EXPECT_EQ(added[0].actionIcon, "ThrowIcon");
  EXPECT_EQ(added[0].text, "");
  // A computer character's weapon offers the hero nothing.
  Spear(goblin);
  // Emptied so that the count below covers this one event, now that hero and goblin both hold a
  // spear of the same id.
  added.clear();
  turn::GameController::OnHeroActionStart.raise();
  EXPECT_EQ(added.size(), 1u);
  // The throw itself takes the button away.
  removed.clear();
  ASSERT_TRUE(Throw(hero, grid->Square(1, 1)));
  EXPECT_FALSE(removed.empty());
  Land(hero);
  loot::LootScreens::Reset();
}

}  // namespace
