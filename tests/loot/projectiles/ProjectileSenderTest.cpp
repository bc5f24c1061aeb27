/*
 * Shoots projectiles from a held weapon or item and follows them until they land, miss, come back
 * or are stopped. The selector on the weapon fires the selected square event, the sender on the
 * same object answers it with a flight, and the blow component deals damage when the hit is
 * reported. All three sit on one object because the projectile events carry its instance id, by
 * which the listeners recognise their own shots. Flights take time, so a test must run the driver
 * through Land before it checks the outcome.
 */
#include "loot/projectiles/ProjectileSender.h"

#include "loot/Item.h"
#include "loot/carriers/ItemCarrier.h"
#include "loot/costs/UseItem.h"
#include "loot/selection/AimFixture.h"
#include "loot/selection/LineSelector.h"
#include "loot/selection/UniqueSquareSelector.h"
#include "turn/ai/WeightedActionList.h"

using namespace aimtest;

namespace {

// Deals its blow to what a projectile of its own object hit, as the damage effect does.
struct ProjectileBlow : world::GameComponent {
  int amount = 1;
  bool OnEvent(const std::string& eventId, world::EventArgs* args) override {
    // The third argument is the id of the object that sent the projectile. A missing id compares
    // unequal to a real one, so an event without it is refused too.
    if (eventId != "ProjectileDamage" || !args || args->instanceId(2) != object()->instanceId()) return false;
    world::DamageObject::Create(args->get<world::InGameEntity>(0), amount, "Physical")
        ->ApplyDamage(args->get<world::InGameEntity>(1));
    return true;
  }
};

// Stops projectiles; sends them back to their actor when told to.
struct Shield : world::GameComponent {
  bool sendBack = true;
  int offered = 0;
  bool OnEvent(const std::string& eventId, world::EventArgs* args) override {
    // True stops the projectile whether or not it is sent back; the only difference is the
    // "ThrowBack" fired on the actor with the same id, by which the sender knows its own shot.
    if (eventId != "ProjectileProtection") return false;
    ++offered;
    if (sendBack)
      args->get<world::InGameEntity>(0)->FireEvent(
          "ThrowBack", world::EventArgs(args->get<world::InGameEntity>(0), args->object(1), world::InstanceIdArg{*args->instanceId(2)}));
    return true;
  }
};

class ProjectileSenderTest : public AimTest {
 protected:
  int sent = 0;

  template <class Selector = loot::UniqueSquareSelector>
  loot::ProjectileSender* Bow(world::InGameEntity* archer, int accuracy = 100, const std::string& condition =
                                                                                    R"("BowSquareSelector")") {
    // The selector comes with the weapon already in the archer's hand; the sender and the blow
    // then join it on the same object.
    auto* selector = Aimer<Selector>(archer, condition);
    auto* sender = selector->object()->template addComponent<loot::ProjectileSender>();
    sender->listenEvents = {"BowSquareSelected", "AttackAction", "BoringAction"};
    sender->accuracy = accuracy;
    selector->object()->template addComponent<ProjectileBlow>();
    // The id is captured by value and compared, so that only flights of this weapon are counted.
    // Misses and stopped shots count as well.
    ScriptOf(archer)->on["ProjectileSent"] = [this, id = selector->object()->instanceId()](world::EventArgs* args) {
      if (args->instanceId(0) == id) ++sent;
      return false;
    };
    return sender;
  }
  // Confirms without a click, so the shot goes to the square the selector preselected.
  void Shoot(world::InGameEntity* archer, loot::ProjectileSender* bow) {
    archer->FireEvent("Aim");
    bow->object()->getComponent<loot::SquareSelector>()->SubmitSquareSelection();
  }
  void Land(world::InGameEntity* archer) {
    // Waits for both signs of a flight, the animation and the turn lock. A failed ASSERT leaves
    // only this helper, and the calling test goes on with its own checks.
    ASSERT_TRUE(driver.runUntil([&] { return !archer->IsAnimated() && !archer->TurnLocked(); }, 5, "the flights"));
    // Completes the removal of what was destroyed during the flight, so that tests can check for
    // leftovers.
    runtime.destroyPending();
  }
};

TEST_F(ProjectileSenderTest, AProjectileFliesLocksTheTurnAndHitsOnArrival) {
  auto* hero = Hero(grid, 2, 5);
  auto* goblin = Monster(grid, 2, 1);
  auto* bow = Bow(hero);
  Shoot(hero, bow);
  EXPECT_TRUE(hero->IsAnimated());
  EXPECT_TRUE(hero->TurnLocked());
  EXPECT_EQ(Health(goblin), 3) << "not before it arrives";
  Land(hero);
  // The blow of 1 takes the goblin from 3 to 2, and only once the projectile has arrived.
  EXPECT_EQ(Health(goblin), 2);
  EXPECT_EQ(sent, 1);
}

TEST_F(ProjectileSenderTest, AMissByAccuracyShowsItAndDealsNothing) {
  auto* hero = Hero(grid, 2, 5);
  auto* goblin = Monster(grid, 2, 1);
  // With accuracy 0 the shot is a sure miss, yet it still flies and is still reported as sent.
  Shoot(hero, Bow(hero, 0));
  Land(hero);
  EXPECT_EQ(Health(goblin), 3);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "Miss!");
  EXPECT_EQ(fight.sounds, (Journal{"Miss"}));
  EXPECT_EQ(sent, 1);
}

TEST_F(ProjectileSenderTest, AReflectedProjectileComesBackAndHitsItsActorOnce) {
  auto* hero = Hero(grid, 2, 5);
  auto* goblin = Monster(grid, 2, 1);
  auto* shield = goblin->object()->addComponent<Shield>();
  // The hero gets a shield too, which would count an offer if the returning projectile were
  // treated like a fresh one.
  auto* ownShield = hero->object()->addComponent<Shield>();
  auto* bow = Bow(hero);
  // The sender hears "ThrowBack" even though the list does not name it, so authored lists need not
  // include it.
  ASSERT_EQ(std::count(bow->listenEvents.begin(), bow->listenEvents.end(), "ThrowBack"), 0)
      << "heard without being listed";
  Shoot(hero, bow);
  Land(hero);
  EXPECT_EQ(Health(goblin), 3);
  // The goblin keeps its 3, and the hero takes the blow of his own weapon: 3 - 1 = 2.
  EXPECT_EQ(Health(hero), 2);
  EXPECT_EQ(shield->offered, 1);
  EXPECT_EQ(ownShield->offered, 0) << "a returning projectile is not offered again";
  EXPECT_EQ(sent, 1);
}

TEST_F(ProjectileSenderTest, AProtectionWithoutReturnFlightEndsTheShot) {
  auto* hero = Hero(grid, 2, 5);
  auto* goblin = Monster(grid, 2, 1);
  // The shield still answers true but fires no "ThrowBack", so the shot ends at the goblin with no
  // damage to either side.
  goblin->object()->addComponent<Shield>()->sendBack = false;
  Shoot(hero, Bow(hero));
  Land(hero);
  EXPECT_EQ(Health(goblin), 3);
  EXPECT_EQ(sent, 1);
  EXPECT_TRUE(hero->object()->children().empty() ||
              hero->object()->findChild("Projectile") == nullptr) << "the projectile is gone";
}

TEST_F(ProjectileSenderTest, AComputerCharacterShootsAtTheHero) {
  auto* goblin = Monster(grid, 2, 1);
  auto* hero = Hero(grid, 2, 5);
  Bow(goblin);
  auto proposals = std::make_shared<turn::WeightedActionList>();
  goblin->FireEvent("AttackAction", world::EventArgs(proposals, goblin, hero));
  // Other components may add proposals to the same list, so the shot is picked out by its priority
  // of 100.
  auto shots = std::count_if(proposals->actions.begin(), proposals->actions.end(),
                             [](const turn::WeightedAction& a) { return a.priority == 100; });
  ASSERT_GE(shots, 1);
  // Stops at the first proposal that succeeds, so that no second action is carried out on top of
  // it.
  for (auto& action : proposals->actions)
    if (action.priority == 100 && action.execute()) break;
  Land(goblin);
  EXPECT_LT(Health(hero), 3);
}

TEST_F(ProjectileSenderTest, NothingIsMadeForAnActorWhoIsNotThere) {
  auto* node = engine::Object::create("forest_Sling");
  node->addComponent<world::InGameEntity>();
  node->addComponent<loot::Weapon>();
  auto* sling = node->addComponent<loot::ProjectileSender>();
  // The sling is neither carried nor placed on the board, so there is no one to shoot. The call
  // must fail before it creates a child object.
  EXPECT_FALSE(sling->SendProjectile(grid->Square(1, 1)));
  EXPECT_TRUE(node->children().empty());
  EXPECT_FALSE(sling->ThrowProjectile(nullptr, node, grid->Square(1, 1)));
}

TEST_F(ProjectileSenderTest, AShotOverALineFromAnItemIsUsedOnceAfterTheLastFlight) {
  auto* hero = Hero(grid, 0, 3);
  hero->object()->addComponent<loot::ItemCarrier>()->lootsNumberMax = 2;
  auto* near = Monster(grid, 2, 3);
  auto* far = Monster(grid, 4, 3);
  auto* node = engine::Object::create("base_Fireworks");
  node->addComponent<world::InGameEntity>()->id = "base_Fireworks";
  auto* item = node->addComponent<loot::Item>();
  item->rarity = world::RarityLevel::BANAL;
  auto* line = node->addComponent<loot::LineSelector>();
  // The line selector starts on "Aim" and hands the sender several squares at once, one flight for
  // each.
  line->listenEvents = {"Aim"};
  line->squareSelectorCondition.condition = loot::SquareSelectorCondition::Shared("CharacterSquareSelector");
  line->squareSelectedEvent = "BowSquareSelected";
  auto* sender = node->addComponent<loot::ProjectileSender>();
  sender->listenEvents = {"BowSquareSelected"};
  node->addComponent<ProjectileBlow>();
  // The item is used up by "ProjectileSent". If that event came with the first landing, the item
  // would be gone while the far projectile still flies.
  node->addComponent<loot::UseItem>()->listenEvents = {"ProjectileSent"};
  hero->object()->getComponent<loot::ItemCarrier>()->PickUpLoot(item);
  hero->FireEvent("Aim");
  // The hero stands at (0,3), so a click on (4,3) chooses the row to his right. Its characters at
  // (2,3) and (4,3) make a line of two.
  line->SquareClicked(grid->Square(4, 3));
  ASSERT_EQ(line->Line().size(), 2u);
  line->SubmitSquareSelection();
  // The near target is two squares away and the far one four, so this stops between the two
  // landings.
  ASSERT_TRUE(driver.runUntil([&] { return Health(near) < 3; }, 5, "the near flight"));
  EXPECT_TRUE(hero->TurnLocked()) << "the far one still flies";
  EXPECT_EQ(item->Owner(), hero) << "not used yet";
  // The handle turns false once the item is destroyed, whereas the raw pointer must not be used
  // after Land.
  engine::Handle<loot::Item> kept = item;
  Land(hero);
  EXPECT_EQ(Health(far), 2) << "the last flight still deals its blow";
  EXPECT_FALSE(kept) << "used once, at the end";
}

}  // namespace
