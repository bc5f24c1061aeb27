/*
 * Checks how mana is kept, how spells are paid for, and when spells and weapon actions are
 * offered. Casting only sends the spell its effect event; the payment is made by separate cost
 * components on the spell, each listening for the event that should trigger it. An instant spell
 * is therefore paid when its effect runs, and an aimed one when its square is confirmed. The hero
 * and his caster are set up for each test, and mana changes are recorded as pairs of value and
 * maximum.
 */
#include "loot/spells/SpellCaster.h"

#include "loot/Item.h"
#include "loot/Spell.h"
#include "loot/carriers/ItemCarrier.h"
#include "loot/carriers/SpellCarrier.h"
#include "loot/costs/UseActionPoints.h"
#include "loot/costs/UseItem.h"
#include "loot/costs/UseMana.h"
#include "loot/selection/AimFixture.h"
#include "loot/selection/UniqueSquareSelector.h"
#include "loot/weapons/AddSpecialAction.h"
#include "turn/GameController.h"
#include "turn/ai/WeightedActionList.h"
#include "world/core/IntObject.h"

using namespace aimtest;

namespace {

// Acts on "SpellEffect" (or whatever it is told) and answers true, as a spell's effect does.
struct Effect : world::GameComponent {
  // Can be set to another event, so the same counter also serves for "SpellUsed" and
  // "AttackAction".
  std::string on = "SpellEffect";
  int heard = 0;
  bool OnEvent(const std::string& eventId, world::EventArgs*) override {
    if (eventId != on) return false;
    ++heard;
    return true;
  }
};

class SpellCasterTest : public AimTest {
 protected:
  std::vector<std::pair<int, int>> reported;
  // Members are set up in the order they are declared: the hero has to exist before the caster is
  // added to him, and the record of reports before both.
  world::InGameEntity* hero = Hero(grid, 2, 5);
  loot::SpellCaster* caster = Caster(hero, 3, 10);

  loot::SpellCaster* Caster(world::InGameEntity* e, int mana, int max) {
    auto* c = e->object()->addComponent<loot::SpellCaster>();
    c->mana = mana;
    c->manaMax = max;
    e->object()->addComponent<loot::SpellCarrier>()->lootsNumberMax = 4;
    // Every caster made here reports into the same record, so a second one would mix its pairs
    // with the hero's.
    ScriptOf(e)->on["ManaChange"] = [this](world::EventArgs* args) {
      reported.emplace_back(*args->integer(0), *args->integer(1));
      return false;
    };
    return c;
  }
  loot::Spell* Spell(world::InGameEntity* holder, int cost, const std::string& id = "base_Fire") {
    auto* node = engine::Object::create(id);
    node->addComponent<world::InGameEntity>()->id = id;
    node->addComponent<engine::SpriteRenderer>()->sprite = id;
    auto* spell = node->addComponent<loot::Spell>();
    spell->manaCost = cost;
    spell->rarity = world::RarityLevel::BANAL;
    // The holder must have been through Caster first, which gives it the carrier used here.
    holder->object()->getComponent<loot::SpellCarrier>()->PickUpLoot(spell);
    return spell;
  }
  // Adds a cost to the loot; the events listed are the moments at which it is paid.
  template <class Cost>
  Cost* Pay(loot::Loot* loot, std::vector<std::string> events) {
    auto* cost = loot->object()->addComponent<Cost>();
    cost->listenEvents = std::move(events);
    return cost;
  }
  int Mana() const { return caster->Mana(); }
};

TEST_F(SpellCasterTest, IncreasingTheMaximumKeepsTheManasShare) {
  // The share is kept in whole numbers: 4 of 10 raised by 5 gives 4 * 15 / 10 = 6, and 3 of 10
  // gives 4.5, which becomes 4. A maximum of 10 lowered by 20 stops at 0 and takes the mana with
  // it. From a maximum of 0 there is no share to keep, so the mana is 0 whatever it was before.
  struct Row {
    int mana, max, n, mana2, max2;
  } rows[] = {{4, 10, 5, 6, 15}, {3, 10, 5, 4, 15}, {10, 10, -20, 0, 0}, {2, 0, 5, 0, 5}, {0, 0, 3, 0, 3}};
  for (const Row& r : rows) {
    caster->mana = r.mana;
    caster->manaMax = r.max;
    EXPECT_TRUE(hero->FireEvent("IncreaseManaMaxValue", world::EventArgs(r.n)));
    EXPECT_EQ(std::make_pair(caster->Mana(), caster->ManaMax()), std::make_pair(r.mana2, r.max2))
        << r.mana << "/" << r.max << " + " << r.n;
    EXPECT_EQ(reported.back(), std::make_pair(r.mana2, r.max2));
  }
}

TEST_F(SpellCasterTest, RestoringGivesAtLeastOneAndNeverPassesTheMaximum) {
  // 10% of 5 is 0.5 and is lifted to 1; 10% of 25 is 2.5 and becomes 2; 50% of 10 is 5, but from 8
  // only 2 fit below the maximum.
  struct Row {
    int mana, max, percent, after;
  } rows[] = {{0, 5, 10, 1}, {0, 25, 10, 2}, {8, 10, 50, 10}};
  for (const Row& r : rows) {
    caster->mana = r.mana;
    caster->manaMax = r.max;
    EXPECT_TRUE(hero->FireEvent("RestoreMana", world::EventArgs(r.percent)));
    EXPECT_EQ(Mana(), r.after) << r.percent << "% of " << r.max;
  }
  ASSERT_EQ(texts.size(), 3u);
  // The text shows what was really gained, 10 - 8 = 2, and not the 5 that the percentage stands
  // for.
  EXPECT_EQ(texts[2].text, "+2");
  // A full caster answers false and shows no text, but still reports its mana, so a listener
  // cannot take a report for a change.
  EXPECT_FALSE(hero->FireEvent("RestoreManaPoints", world::EventArgs(3))) << "already full";
  EXPECT_EQ(texts.size(), 3u) << "nothing shown";
  EXPECT_EQ(reported.back(), std::make_pair(10, 10)) << "still reported";
  caster->mana = 12;
  // The maximum is read first on purpose, because that read is what lowers the stored 12 to 10.
  EXPECT_EQ(caster->ManaMax(), 10);
  EXPECT_EQ(Mana(), 10) << "reading the maximum brings the mana down to it";
}

TEST_F(SpellCasterTest, ASpellCostsAtLeastOneAndARuneNeverTakesItBelow) {
  auto* spell = Spell(hero, 3);
  auto* cheaper = hero->object()->addComponent<turntest::Script>();
  cheaper->on["SpellCostValue"] = [](world::EventArgs* args) {
    // Changes the cost in place in the shared object: 3 - 5 = -2, which ManaCost then lifts to 1.
    args->get<world::IntObject>(0)->Add(-5);
    return false;
  };
  EXPECT_EQ(spell->ManaCost(), 1);
  // The discount must be gone before the rune is tested, or it could hide the effect on the stored
  // cost.
  cheaper->destroy();
  runtime.destroyPending();
  spell->manaCost = 1;
  // A rune changes the stored cost itself, whereas the discount above only altered the computed
  // one. At 1 it has nothing left to take.
  spell->OnEvent("RunicUpgrade", nullptr);
  EXPECT_EQ(spell->manaCost, 1);
  EXPECT_EQ(spell->RunicUpgradeDescription(), "1");
}

TEST_F(SpellCasterTest, AnInstantSpellIsCastOnlyWithEnoughManaAndPaidByItsUseMana) {
  auto* spell = Spell(hero, 3);
  auto* effect = spell->object()->addComponent<Effect>();
  // Pays on the same event that runs the effect, so a cast that is refused costs nothing.
  Pay<loot::UseMana>(spell, {"SpellEffect"});
  ScriptOf(hero)->on.erase("ManaChange");
  auto* heardUsed = spell->object()->addComponent<Effect>();
  heardUsed->on = "SpellUsed";
  caster->mana = 2;
  // With 2 mana against a cost of 3 the effect must not even hear the event.
  EXPECT_FALSE(hero->FireEvent("CastSpell", world::EventArgs(spell)));
  EXPECT_EQ(effect->heard, 0);
  caster->mana = 4;
  EXPECT_TRUE(hero->FireEvent("CastSpell", world::EventArgs(spell)));
  EXPECT_EQ(effect->heard, 1);
  // 4 - 3 = 1, so the cost was taken exactly once.
  EXPECT_EQ(Mana(), 1);
  EXPECT_GE(heardUsed->heard, 1) << "the spell hears that it was used";
  // Called directly, without the check made before casting: 1 - 3 would be -2 and is held at 0.
  caster->SpellUsed(spell);
  EXPECT_EQ(Mana(), 0) << "never below 0";
}

TEST_F(SpellCasterTest, ConfirmingAnAimedSpellChargesOnlyThroughTheConfirmedSpell) {
  Monster(grid, 2, 1);
  auto aimed = [&](const std::string& id) {
    auto* spell = Spell(hero, 2, id);
    auto* selector = spell->object()->addComponent<loot::UniqueSquareSelector>();
    // The effect event opens a selection here instead of doing something at once, which puts off
    // the payment.
    selector->listenEvents = {"SpellEffect"};
    selector->squareSelectorCondition.condition = loot::SquareSelectorCondition::Shared("SpearSquareSelector");
    selector->squareSelectedEvent = id + "Selected";
    // Both spells wait for the same "SquareSelectionDone", so only the id carried by the event can
    // keep the other one from charging as well.
    Pay<loot::UseActionPoints>(spell, {"SquareSelectionDone"})->actionPointsUsed = 2;
    // The mana is paid on an event that bears the spell's own id in its name.
    Pay<loot::UseMana>(spell, {id + "Selected"});
    return std::make_pair(spell, selector);
  };
  auto [fire, fireSelector] = aimed("base_Fire");
  // Never cast; it is there to show that its costs stay silent when the fire spell is confirmed.
  aimed("base_Ice");
  EXPECT_FALSE(hero->FireEvent("CastSpell", world::EventArgs(fire))) << "a selection starts; nothing is paid yet";
  EXPECT_EQ(Mana(), 3);
  EXPECT_TRUE(controller.calls.empty());
  fireSelector->SubmitSquareSelection();
  EXPECT_EQ(controller.calls, (Journal{"HeroUseAction 2"}));
  // 3 - 2 = 1: the fire spell alone was paid.
  EXPECT_EQ(Mana(), 1);
}

TEST_F(SpellCasterTest, AComputerCharacterIsOfferedOnlyTheSpellsItCanPay) {
  auto* goblin = Monster(grid, 0, 0);
  Caster(goblin, 2, 10);
  auto* spell = Spell(goblin, 3);
  auto* offered = spell->object()->addComponent<Effect>();
  offered->on = "AttackAction";
  auto proposals = std::make_shared<turn::WeightedActionList>();
  goblin->FireEvent("AttackAction", world::EventArgs(proposals, goblin, hero));
  // The spell itself does not hear the request while its holder has 2 mana for a cost of 3.
  EXPECT_EQ(offered->heard, 0);
  // Exactly the cost is enough.
  goblin->object()->getComponent<loot::SpellCaster>()->mana = 3;
  goblin->FireEvent("AttackAction", world::EventArgs(proposals, goblin, hero));
  EXPECT_EQ(offered->heard, 1);
}

TEST_F(SpellCasterTest, ActionPointsAreChargedToTheHeroAloneAndAnItemIsUsedOnItsOwnId) {
  auto* goblin = Monster(grid, 0, 0);
  auto* weapon = Arm(goblin);
  Pay<loot::UseActionPoints>(weapon, {"Strike"});
  goblin->FireEvent("Strike");
  // The cost component listens on the goblin's weapon too, but the controller is told only about
  // the hero.
  EXPECT_TRUE(controller.calls.empty()) << "computer characters are never charged";

  hero->object()->addComponent<loot::ItemCarrier>()->lootsNumberMax = 3;
  auto* node = engine::Object::create("base_Bomb");
  node->addComponent<world::InGameEntity>()->id = "base_Bomb";
  auto* item = node->addComponent<loot::Item>();
  item->rarity = world::RarityLevel::BANAL;
  Pay<loot::UseItem>(item, {"ProjectileSent"});
  hero->object()->getComponent<loot::ItemCarrier>()->PickUpLoot(item);
  // An id that is not the item's, so its cost component must let the event pass.
  hero->FireEvent("ProjectileSent", world::EventArgs(world::InstanceIdArg{node->instanceId() + 1000}));
  EXPECT_EQ(item->Owner(), hero) << "another object's flight";
  // Watches the item through its destruction, after which the raw pointer may no longer be used.
  engine::Handle<loot::Item> kept = item;
  hero->FireEvent("ProjectileSent", world::EventArgs(world::InstanceIdArg{node->instanceId()}));
  runtime.destroyPending();
  EXPECT_FALSE(kept);
}

TEST_F(SpellCasterTest, AWeaponsActionIsOfferedWhileItsSelectorHasATarget) {
  std::vector<loot::TakeAction> added;
  // The callback refers to a local list; the fixture's destructor resets the screens, so it does
  // not live on into the next test.
  loot::LootScreens::AddSecondTrayAction = [&](const loot::TakeAction& a) { added.push_back(a); };
  loot::LootScreens::RemoveSecondTrayAction = [](const std::string&) {};
  auto* bow = Aimer<loot::UniqueSquareSelector>(hero, R"("BowSquareSelector")");
  auto* action = bow->object()->addComponent<loot::AddSpecialAction>();
  action->eventId = "Aim";
  action->actionIcon = "BowIcon";
  // Raised by hand in place of a real turn, since this is the moment at which the action checks
  // its selector for targets.
  turn::GameController::OnHeroTurnStart.raise();
  EXPECT_TRUE(added.empty()) << "nobody to shoot at";
  Monster(grid, 2, 1);
  turn::GameController::OnHeroTurnStart.raise();
  ASSERT_EQ(added.size(), 1u);
  // The tag is made of a fixed prefix and the weapon's id, here "forest_Bow".
  EXPECT_EQ(added[0].tag, "SpecialActionforest_Bow");
  EXPECT_EQ(added[0].eventId, "Aim");
  EXPECT_EQ(added[0].actionIcon, "BowIcon");
}

}  // namespace
