/*
 * Drives IsAlive with events and blows on bodies built by HealthTest, then checks the health, the
 * journal and the hooks. A test makes its bodies, scripts their Witness reactions or installs
 * HealthHooks, then fires events or calls Hit. MakeBody clears the journal that the bodies share,
 * so bodies are made before the blows whose records are counted. The hooks are global, and
 * TearDown resets them, which lets a test's lambdas capture its locals by reference.
 */
#include "world/health/IsAlive.h"

#include "engine/objects/ComponentRegistry.h"
#include "engine/drawing/SpriteRenderer.h"
#include "world/GameContext.h"
#include "world/core/IntObject.h"
#include "world/health/KillerArgument.h"
#include "world/health/HealthFixture.h"

using namespace world;
using namespace healthtest;

namespace {

// Declines every event, so only its presence under the registered name "Hero" can change what the
// health does.
struct HeroMark : GameComponent {
  bool OnEvent(const std::string&, EventArgs*) override { return false; }
};

// Stands for the boss component, which the health keeper knows by its class name.
struct BossMark : GameComponent {
  bool OnEvent(const std::string&, EventArgs*) override { return false; }
};

// Stands in for the characters' manager: counts what reaches every computer character.
struct ComputerCharactersWitness : ComputerCharacters {
  int battles = 0;
  std::vector<std::pair<Entity*, Entity*>> pairs;
  // Registration is tied to this object's lifetime, so a witness declared locally in a test leaves
  // no pointer behind for the next one.
  ComputerCharactersWitness() { Register(this); }
  ~ComputerCharactersWitness() override { Unregister(this); }
  InGameEntity* Spawn(const std::string&, Square*) override { return nullptr; }
  void DispatchEvent(const std::string& eventId, EventArgs* args) override {
    EXPECT_EQ(eventId, "Battle");
    ++battles;
    // Argument 0 is the source of the blow and argument 1 its target.
    pairs.emplace_back(args->get<Entity>(0), args->get<Entity>(1));
  }
};

// Adds its amount to every "HealthMaxValue" query.
std::function<bool(EventArgs*)> AddToMax(int amount) {
  return [amount](EventArgs* args) {
    // The answer travels through the IntObject, changed in place, and not through the return
    // value. A negative amount lowers the maximum.
    args->get<IntObject>(0)->Add(amount);
    return false;
  };
}

class IsAliveTest : public HealthTest {
 protected:
  void SetUp() override {
    // IsAlive cannot know these local types, so the registered names are the link by which it
    // finds them.
    engine::ComponentRegistry::instance().add<HeroMark>("Hero");
    engine::ComponentRegistry::instance().add<BossMark>("Boss");
  }
  // Collects the (health, maximum) pairs of every "HealthPointsChange" into changes_.
  void WatchHealthChanges(Body& body) {
    // The reaction and changes_ share the list, so an earlier body's reaction stays valid after a
    // later call rebinds changes_. Each call starts an empty list, which lets a loop compare the
    // whole of it per case.
    auto changes = std::make_shared<std::vector<std::pair<int, int>>>();
    body.witness->reactions["HealthPointsChange"] = [changes](EventArgs* args) {
      changes->emplace_back(*args->integer(0), *args->integer(1));
      return false;
    };
    changes_ = changes;
  }
  // Null until WatchHealthChanges has run, so a test calls that before dereferencing it.
  std::shared_ptr<std::vector<std::pair<int, int>>> changes_;
};

TEST_F(IsAliveTest, SpawnSetsTheBaseForHeroesAndOthersAndFillsTheHealth) {
  Body goblin = MakeBody("goblin", 4);
  EXPECT_EQ(goblin.alive->realHealthPointsMax, 4);
  EXPECT_EQ(goblin.alive->Health(), 4);

  // Built without health so that no Spawn fires before the mark, the hero maximum and the query
  // reaction are in place.
  Body hero = MakeBody("hero", 4, /*withHealth=*/false);
  hero.object->addComponent<HeroMark>();
  auto* alive = hero.object->addComponent<IsAlive>();
  alive->heroHealthPointsMax = 7;
  hero.witness->reactions["HealthMaxValue"] = AddToMax(1);
  WatchHealthChanges(hero);
  hero.entity->FireEvent("Spawn");
  // The query's bonus stays out of the stored base: realHealthPointsMax is 7, while the health
  // fills to 7 + 1 = 8.
  EXPECT_EQ(alive->realHealthPointsMax, 7);
  EXPECT_EQ(alive->Health(), 8);
  EXPECT_EQ(*changes_, (std::vector<std::pair<int, int>>{{8, 8}}));
}

TEST_F(IsAliveTest, BlowsLandNeverNegativeAndNeverBelowZero) {
  struct Case {
    int health, blow, healthAfter, shown;
    bool dies;
  };
  // A blow of -4 counts as 0 and leaves the health at 3. A blow of 9 on 3 health stops at 0 but
  // still shows the full 9.
  for (const auto& c : std::vector<Case>{{3, -4, 3, 0, false}, {3, 2, 1, 2, false}, {3, 3, 0, 3, true},
                                         {3, 9, 0, 9, true}}) {
    Body target = MakeBody("target", c.health);
    std::vector<std::string> texts;
    // Set again on each pass, because the lambda refers to that pass's own texts.
    HealthHooks::instance().showFloatingText = [&](const std::string& text, engine::Vec3, Rgba32 colour, float scale) {
      texts.push_back(text);
      EXPECT_EQ(colour.r, 255);
      EXPECT_EQ(colour.g, 50);
      EXPECT_EQ(scale, 1.0f);
    };
    Hit(nullptr, target.entity, c.blow);
    EXPECT_EQ(target.alive->Health(), c.healthAfter) << c.blow;
    EXPECT_EQ(texts, std::vector<std::string>{std::to_string(c.shown)}) << c.blow;
    auto fired = [&](const std::string& e) { return std::count(journal.begin(), journal.end(), "target:" + e); };
    // Even the blow that takes nothing announces the change once, and DamageTaken with it.
    EXPECT_EQ(fired("HealthPointsChange"), 1) << c.blow;
    EXPECT_EQ(fired("DamageTaken"), c.dies ? 0 : 1) << c.blow;
    EXPECT_EQ(fired("BeforeDeath"), c.dies ? 1 : 0) << c.blow;
    EXPECT_EQ(fired("Death"), c.dies ? 1 : 0) << c.blow;
  }
}

TEST_F(IsAliveTest, DeathComesInTwoStepsAndARestoreInBetweenCancelsIt) {
  Body attacker = MakeBody("attacker", 3);
  Body target = MakeBody("target", 2);
  std::string killerId;
  target.witness->reactions["Death"] = [&](EventArgs* args) {
    killerId = args->get<KillerArgument>(0)->killer.entityId;
    return false;
  };
  Entity* beforeDeathSource = nullptr;
  // Runs between the loss and the death: 2 - 5 stops at 0, the restore raises it to 1, and the
  // blow then ends as a survived one, with DamageTaken.
  target.witness->reactions["BeforeDeath"] = [&](EventArgs* args) {
    beforeDeathSource = args->get<Entity>(0);
    target.entity->FireEvent("RestoreHealthPoints", EventArgs(1));  // a resurrecting charm
    return true;
  };

  Hit(attacker.entity, target.entity, 5);
  EXPECT_EQ(beforeDeathSource, attacker.entity);
  EXPECT_EQ(target.alive->Health(), 1);
  // Only the Death reaction writes killerId, so an empty value shows that the death did not come.
  EXPECT_TRUE(killerId.empty());
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "target:DamageTaken"), 1);
  EXPECT_EQ(journal.back(), "attacker:AfterDamage");

  target.witness->reactions.erase("BeforeDeath");
  // Nothing restores the health any more, so the same blow on the remaining 1 kills.
  Hit(attacker.entity, target.entity, 5);
  EXPECT_EQ(target.alive->Health(), 0);
  EXPECT_EQ(killerId, "test_attacker");
  EXPECT_EQ(journal.back(), "attacker:AfterDamage");  // also after a death
}

TEST_F(IsAliveTest, ABlowOnAnObjectAlreadyDeadDoesNothingMore) {
  Body target = MakeBody("target", 1);
  ComputerCharactersWitness characters;
  // A reference, so it follows the counter through the later blows.
  int& battles = characters.battles;
  Hit(nullptr, target.entity, 1);
  ASSERT_EQ(std::count(journal.begin(), journal.end(), "target:Death"), 1);
  journal.clear();
  Hit(nullptr, target.entity, 1);
  EXPECT_EQ(battles, 1);
  // The blow still passes protection and modifiers and reaches TakeDamage, but goes no further: no
  // health change is announced and no battle is counted.
  EXPECT_EQ(journal, (Journal{"target:ApplyProtection", "target:ApplyDamageModifier", "target:TakeDamage"}));

  // Brought back, it can die again.
  target.entity->FireEvent("RestoreHealthPoints", EventArgs(1));
  Hit(nullptr, target.entity, 1);
  EXPECT_EQ(battles, 2);
  // The journal was cleared after the first death, so a count of 1 here is the second one.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "target:Death"), 1);
}

TEST_F(IsAliveTest, HealthTakenToZeroByALoweredMaximumEndsInDeathAtTheNextBlow) {
  Body target = MakeBody("target", 2);
  // Scripted after the spawn, so the body starts with 2 and the maximum then drops to 2 - 2 = 0,
  // taking the health along. Zero health alone is not yet a death: unlike a body that has already
  // died, this one must still react to a blow.
  target.witness->reactions["HealthMaxValue"] = AddToMax(-2);
  EXPECT_EQ(target.alive->HealthMax(), 0);
  EXPECT_EQ(target.alive->Health(), 0);
  Hit(nullptr, target.entity, 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "target:Death"), 1);
}

TEST_F(IsAliveTest, EveryBlowTellsTheComputerCharactersAndASurvivorTurnsOnItsAttacker) {
  Body attacker = MakeBody("attacker", 3);
  Body target = MakeBody("target", 3);
  ComputerCharactersWitness characters;
  auto& battles = characters.pairs;
  std::vector<std::pair<Entity*, Entity*>> revenges;
  HealthHooks::instance().survivedBlowFrom = [&](InGameEntity& damaged, InGameEntity& by) {
    revenges.emplace_back(&damaged, &by);
  };

  // Three blows of 1 take the target from 3 to 0, so the third is the killing one.
  Hit(attacker.entity, target.entity, 1);
  Hit(target.entity, target.entity, 1);  // hurting oneself starts no feud
  Hit(attacker.entity, target.entity, 1);  // the killing blow starts none either

  using Pairs = std::vector<std::pair<Entity*, Entity*>>;
  EXPECT_EQ(battles, (Pairs{{attacker.entity, target.entity}, {target.entity, target.entity},
                            {attacker.entity, target.entity}}));
  // Only the first blow has both a surviving target and another entity as its source. The damaged
  // entity comes first here, the reverse of a battle pair.
  EXPECT_EQ(revenges, (Pairs{{target.entity, attacker.entity}}));
}

TEST_F(IsAliveTest, TheHitFlashTurnsTheSpriteRedThenWhiteAfterAFractionOfASecond) {
  const engine::Color red{1, 0, 0, 1}, white{1, 1, 1, 1};
  Body target = MakeBody("target", 3);
  // Added after the spawn, so the flash cannot depend on a renderer looked up at that time.
  auto* sprite = target.object->addComponent<engine::SpriteRenderer>();
  Hit(nullptr, target.entity, 1);
  EXPECT_EQ(sprite->color, red);
  // The colour must return between 0.1 and 0.2 seconds after the blow; the exact moment is left
  // open.
  driver.runFor(0.1);
  EXPECT_EQ(sprite->color, red);
  driver.runFor(0.1);
  EXPECT_EQ(sprite->color, white);
  // The first blow left 2 health, so this one kills. No time runs before the check.
  Hit(nullptr, target.entity, 2);  // the killing blow whitens it at once
  EXPECT_EQ(sprite->color, white);

  // An object drawn by its "Head" child flashes there.
  Body goblin = MakeBody("goblin", 3);
  // The goblin's own object has no renderer, so the child's is the one to colour.
  auto* head = engine::Object::create("Head", goblin.object)->addComponent<engine::SpriteRenderer>();
  Hit(nullptr, goblin.entity, 1);
  EXPECT_EQ(head->color, red);
}

TEST_F(IsAliveTest, TheMaximumIsTheQueryAnswerAndLowersTheHealthAboveIt) {
  Body target = MakeBody("target", 5);
  target.witness->reactions["HealthMaxValue"] = AddToMax(-2);
  // HealthMax asks the query anew, so the reaction counts without any further event: 5 - 2 = 3,
  // and the health of 5 comes down with it.
  EXPECT_EQ(target.alive->HealthMax(), 3);
  EXPECT_EQ(target.alive->Health(), 3);
  // Replaces the earlier reaction instead of adding to it: 5 + 4 = 9. A higher maximum does not
  // give back the health lost to the lower one.
  target.witness->reactions["HealthMaxValue"] = AddToMax(4);
  EXPECT_EQ(target.alive->HealthMax(), 9);
  EXPECT_EQ(target.alive->Health(), 3);
}

TEST_F(IsAliveTest, RestoresRaiseTheHealthUpToTheMaximum) {
  struct Case {
    const char* event;
    int max, health, value, healthAfter;
    bool answer;
  };
  // RestoreHealth takes a percentage of the maximum, RestoreHealthPoints a number of points. 25 on
  // a maximum of 10 gives 2.5, cut to 2, so 1 becomes 3. The largest int on a health of 4 must end
  // at 5, without overflowing in the sum.
  for (const auto& c : std::vector<Case>{{"RestoreHealth", 3, 1, 10, 2, true},  // 0.3 raised to 1
                                         {"RestoreHealth", 10, 1, 25, 3, true},  // 2.5 truncated
                                         {"RestoreHealth", 4, 1, 100, 4, true},
                                         {"RestoreHealth", 3, 3, 50, 3, false},
                                         {"RestoreHealthPoints", 5, 1, 2, 3, true},
                                         {"RestoreHealthPoints", 5, 4, 2147483647, 5, true},
                                         {"RestoreHealthPoints", 5, 5, 1, 5, false}}) {
    Body target = MakeBody("target", c.max);
    // Written straight to the field, so no event precedes the one restore being watched.
    target.alive->healthPoints = c.health;
    WatchHealthChanges(target);
    bool answer = target.entity->FireEvent(c.event, EventArgs(c.value));
    EXPECT_EQ(answer, c.answer) << c.event << " " << c.value;
    EXPECT_EQ(target.alive->Health(), c.healthAfter) << c.event << " " << c.value;
    // The change is announced even at full health, where the answer is false; HealthRestored needs
    // a real rise.
    EXPECT_EQ(*changes_, (std::vector<std::pair<int, int>>{{c.healthAfter, c.max}})) << c.event;
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "target:HealthRestored"), c.healthAfter > c.health ? 1 : 0);
  }
}

TEST_F(IsAliveTest, AHeartHealsOneUnlessAComponentDeactivatesIt) {
  Body target = MakeBody("target", 3);
  target.alive->healthPoints = 1;
  EXPECT_TRUE(target.entity->FireEvent("PickUpHeart"));
  EXPECT_EQ(target.alive->Health(), 2);
  // Answering true is the veto. The health stays at 2 below a maximum of 3, so the cap is not what
  // stops the heart.
  target.witness->reactions["DeactivateHeart"] = [](EventArgs*) { return true; };
  EXPECT_FALSE(target.entity->FireEvent("PickUpHeart"));
  EXPECT_EQ(target.alive->Health(), 2);
}

TEST_F(IsAliveTest, IncreasingTheMaximumKeepsTheHealth) {
  Body target = MakeBody("target", 3);
  WatchHealthChanges(target);
  // Unlike AddHealthMax, which rescales the health, this raises only the maximum: 3 + 2 = 5.
  EXPECT_TRUE(target.entity->FireEvent("IncreaseHealthMax", EventArgs(2)));
  EXPECT_EQ(target.alive->Health(), 3);
  EXPECT_EQ(*changes_, (std::vector<std::pair<int, int>>{{3, 5}}));
}

TEST_F(IsAliveTest, AddingToTheMaximumKeepsTheHealthInProportion) {
  struct Case {
    int base, health, number;
    bool boss;
    int baseAfter, healthAfter;
  };
  // The base stops at 1: 3 - 5 becomes 1, and full health follows it, while the boss keeps 3 and
  // 3. Half health stays half: 2 of 4 becomes 4 of 8. A base of 0 offers no proportion, so the
  // health fills to the new maximum of 5.
  for (const auto& c : std::vector<Case>{{3, 3, -5, false, 1, 1},
                                         {3, 3, -5, true, 3, 3},
                                         {4, 2, 4, false, 8, 4},
                                         {3, 2, 2, false, 5, 3},  // 2 / 3 x 5 = 3.33
                                         {0, 3, 5, false, 5, 5}}) {  // not placed yet: no division by 0
    // Made without health so that no Spawn overwrites the base and health that each case sets.
    Body target = MakeBody("target", 3, /*withHealth=*/false);
    if (c.boss) target.object->addComponent<BossMark>();
    auto* alive = target.object->addComponent<IsAlive>();
    alive->realHealthPointsMax = c.base;
    alive->healthPoints = c.health;
    alive->AddHealthMax(c.number);
    EXPECT_EQ(alive->realHealthPointsMax, c.baseAfter) << c.base << " " << c.number;
    EXPECT_EQ(alive->Health(), c.healthAfter) << c.base << " " << c.number;
  }
}

}  // namespace
