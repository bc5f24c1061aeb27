/*
 * Each test places characters and things on a board, wires one effect to the events it listens
 * for, then sends those events straight to OnEvent or through an entity's FireEvent. An assertion
 * on the returned bool checks whether the effect claims to have handled the event, and the small
 * components below count what reached them. Draws are scripted, so a test fixes both the chosen
 * branch and the bound it was drawn with. An effect on a loot acts for whoever carries the loot,
 * which is why several tests call it before and after the pick-up.
 */
#include <string>
#include <vector>

#include "effects/EffectFixture.h"
#include "effects/core/InteractOnlyIfEnemyAdjacent.h"
#include "effects/core/RandomEffect.h"
#include "effects/core/StopTriggerEffectWhenOnlyCharacter.h"
#include "effects/core/TriggerEventLimitedEachTurn.h"
#include "engine/objects/ComponentRegistry.h"
#include "loot/Amulet.h"
#include "loot/Item.h"
#include "loot/carriers/AccessoryCarriers.h"
#include "loot/carriers/ItemCarrier.h"
#include "support/ScriptedRandom.h"
#include "turn/ai/KillGoalView.h"
#include "turn/ai/WeightedActionList.h"

namespace effecttest {
namespace {

// A choice of a random effect that answers what it is told.
struct Choice : effects::Effect {
  bool answer = false;
  int ran = 0;
  bool DefaultEffect(world::EventArgs*) override {
    ++ran;
    return answer;
  }
};
// A second type is needed because RandomEffect picks its choice by registered name: two components
// of one type could not be told apart on the same object.
struct OtherChoice : Choice {};

// Counts the events it hears, answering `answer`.
struct Counter : world::GameComponent {
  std::string eventId;
  bool answer = false;
  int heard = 0;
  bool OnEvent(const std::string& id, world::EventArgs*) override {
    // Other ids leave the count alone and get false, so the counter does not claim events meant
    // for other components of its holder.
    heard += id == eventId;
    return id == eventId && answer;
  }
};

// A kill goal that targets one character.
struct Hunts : engine::Component, turn::KillGoalView {
  const world::InGameEntity* prey = nullptr;
  bool AttackHumans() const override { return false; }
  bool AttackCreatures() const override { return false; }
  bool Targets(const world::InGameEntity* character) override { return character == prey; }
};

class GenericEffectsTest : public EffectTest {
 protected:
  GenericEffectsTest() {
    // The names added here are the ones CarriedPotion puts in the effects list. Every test's
    // fixture adds them again to the same registry, so adding a name twice has to be harmless.
    auto& registry = engine::ComponentRegistry::instance();
    registry.add<Choice>("TestChoice");
    registry.add<OtherChoice>("TestOtherChoice");
  }

  // A carried potion whose use draws one of two choices.
  struct Potion {
    loot::ItemCarrier* items;
    loot::Item* item;
    effects::RandomEffect* random;
    Choice* first;
    Choice* second;
  };
  Potion CarriedPotion() {
    world::InGameEntity* holder = Fighter("holder", 2, 2);
    auto* items = holder->object()->addComponent<loot::ItemCarrier>();
    items->lootsNumberMax = 2;
    engine::Object* node = Thing("potion")->object();
    auto* item = node->addComponent<loot::Item>();
    auto* random = node->addComponent<effects::RandomEffect>();
    // The potion reacts to UseItem while both choices listen for RandomEffect. If a choice
    // listened for UseItem too, it could run without having been drawn.
    random->listenEvents = {"UseItem"};
    random->effects = {"TestChoice", "TestOtherChoice"};
    auto* first = node->addComponent<Choice>();
    first->listenEvents = {"RandomEffect"};
    auto* second = node->addComponent<OtherChoice>();
    second->listenEvents = {"RandomEffect"};
    // Picking the item up gives it a holder, so a test can tell from the empty bag that the potion
    // was used up.
    items->PickUpLoot(item);
    return {items, item, random, first, second};
  }
};

TEST_F(GenericEffectsTest, ARandomEffectRunsTheDrawnChoice) {
  Potion potion = CarriedPotion();
  potion.second->answer = true;
  testsupport::ScriptedRandom random;
  // With two names in the list the draw is bounded by 2, giving index 0 or 1. Index 1 is
  // TestOtherChoice, so `second` runs and `first` stays at 0.
  random.ints = {1};
  EXPECT_TRUE(potion.random->OnEvent("UseItem", nullptr));
  EXPECT_EQ(random.lastIntBound, 2);
  EXPECT_EQ(potion.first->ran, 0);
  EXPECT_EQ(potion.second->ran, 1);
  EXPECT_TRUE(floating.empty());
  // The choice consumes its own item: the random effect leaves it alone.
  EXPECT_FALSE(potion.item->object()->destroyRequested());
}

TEST_F(GenericEffectsTest, AFailedChoiceShowsNoEffectStillUsesTheItemAndAnswers) {
  Potion potion = CarriedPotion();
  testsupport::ScriptedRandom random;
  // Index 0 is `first`, whose answer is still false, which counts as a failed choice. The random
  // effect then shows the text, uses up the item itself and still returns true, so the use counts
  // as handled.
  random.ints = {0};
  EXPECT_TRUE(potion.random->OnEvent("UseItem", nullptr));
  EXPECT_EQ(potion.first->ran, 1);
  ASSERT_EQ(floating.size(), 1u);
  EXPECT_EQ(floating[0].text, "No effect.");
  EXPECT_EQ((std::vector<int>{floating[0].colour.r, floating[0].colour.g, floating[0].colour.b, floating[0].colour.a}),
            (std::vector<int>{255, 235, 4, 255}));
  EXPECT_EQ(floating[0].scale, 1.0f);
  EXPECT_TRUE(potion.items->Loots().empty());
}

TEST_F(GenericEffectsTest, ARandomEffectWithoutChoicesIsAContentError) {
  Potion potion = CarriedPotion();
  // Nothing can be drawn from an empty list. The error must leave the potion unspent, so the
  // player does not lose an item to a content mistake.
  potion.random->effects.clear();
  EXPECT_FALSE(potion.random->OnEvent("UseItem", nullptr));
  EXPECT_TRUE(ContentError("no effects to choose from"));
  EXPECT_FALSE(potion.item->object()->destroyRequested());
}

TEST_F(GenericEffectsTest, ARandomEffectProposesToABoredCharacterThreeTimesInTen) {
  Potion potion = CarriedPotion();
  potion.random->listenEvents.push_back("BoringAction");
  potion.first->answer = true;
  world::InGameEntity* actor = Fighter("actor", 0, 0);
  // The two draws sit on either side of the limit: 29 is below 30 and gives one proposal, 30 gives
  // none.
  for (int draw : {29, 30}) {
    testsupport::ScriptedRandom random;
    random.ints = {draw};
    auto list = std::make_shared<turn::WeightedActionList>();
    world::EventArgs args(list, actor);
    // The effect answers false even when it proposes, because the proposal travels in the list
    // carried by the arguments and not in the answer.
    EXPECT_FALSE(potion.random->OnEvent("BoringAction", &args));
    ASSERT_EQ(list->Count(), draw < 30 ? 1 : 0) << draw;
    if (list->Count() == 0) continue;
    EXPECT_EQ(list->actions[0].priority, 50);
    // Running the proposed action makes a new draw, this time for the choice, so the script is
    // refilled: index 0 runs `first`, which answers true.
    random.ints = {0};
    EXPECT_TRUE(list->actions[0].execute());
    EXPECT_EQ(potion.first->ran, 1);
  }
}

TEST_F(GenericEffectsTest, ALimitedTriggerFiresOncePerTurnEvenWhenUnanswered) {
  world::InGameEntity* holder = Fighter("holder", 1, 1);
  auto* counter = holder->object()->addComponent<Counter>();
  counter->eventId = "GainCoins";
  auto* amulets = holder->object()->addComponent<loot::AmuletCarrier>();
  amulets->lootsNumberMax = 1;
  engine::Object* node = Thing("charm")->object();
  auto* amulet = node->addComponent<loot::Amulet>();
  auto* trigger = node->addComponent<effects::TriggerEventLimitedEachTurn>();
  trigger->listenEvents = {"TurnStart", "AfterMoveFinish"};
  trigger->effectId = "GainCoins";

  EXPECT_FALSE(trigger->OnEvent("AfterMoveFinish", nullptr));  // lying about: nobody to trigger
  // A trigger without a holder must not use up the turn's allowance, or the first move after the
  // pick-up would be ignored.
  EXPECT_EQ(trigger->numTrigger, 0);
  amulets->PickUpLoot(amulet);
  // The counter answers false here, yet three moves reach it once: the firing itself is what is
  // limited, whether or not somebody answers.
  for (int i = 0; i < 3; ++i) trigger->OnEvent("AfterMoveFinish", nullptr);
  EXPECT_EQ(counter->heard, 1);
  // TurnStart renews the allowance and is not claimed, so other listeners may still hear it.
  EXPECT_FALSE(trigger->OnEvent("TurnStart", nullptr));
  counter->answer = true;
  // The trigger passes on the holder's answer. The next call is refused before it reaches the
  // counter, so `heard` goes from 1 to 2 and stays there.
  EXPECT_TRUE(trigger->OnEvent("AfterMoveFinish", nullptr));
  EXPECT_FALSE(trigger->OnEvent("AfterMoveFinish", nullptr));
  EXPECT_EQ(counter->heard, 2);
}

TEST_F(GenericEffectsTest, ARepeatedEffectStopsWhenItsBearerIsAloneOnTheBoard) {
  world::InGameEntity* owner = Fighter("owner", 1, 1);
  auto* amulets = owner->object()->addComponent<loot::AmuletCarrier>();
  amulets->lootsNumberMax = 1;
  engine::Object* node = Thing("charm")->object();
  auto* amulet = node->addComponent<loot::Amulet>();
  auto* stop = node->addComponent<effects::StopTriggerEffectWhenOnlyCharacter>();
  stop->listenEvents = {"ContinueTriggerEffect"};
  EXPECT_FALSE(stop->OnEvent("ContinueTriggerEffect", nullptr));  // no owner, no square
  amulets->PickUpLoot(amulet);
  EXPECT_FALSE(stop->OnEvent("ContinueTriggerEffect", nullptr));  // the owner is alone
  // The newcomer stands two squares away in both directions, so company anywhere on the board is
  // enough and adjacency is not asked for. A true answer means the repetition may go on.
  Fighter("other", 3, 3);
  EXPECT_TRUE(stop->OnEvent("ContinueTriggerEffect", nullptr));
}

TEST_F(GenericEffectsTest, OnlyTheHeroOrACharacterWithAnEnemyNearbyMayInteract) {
  world::InGameEntity* chest = Wall(2, 2);
  auto* rule = chest->object()->addComponent<effects::InteractOnlyIfEnemyAdjacent>();
  game.hero = Fighter("hero", 0, 0);
  world::InGameEntity* goblin = Fighter("goblin", 4, 4);
  auto* hunts = goblin->object()->addComponent<Hunts>();
  hunts->prey = game.hero;
  // The question is fired at the chest, since the rule sits there, and the actor who wants to
  // interact travels in the arguments.
  auto allowed = [&](world::InGameEntity* actor) {
    world::EventArgs args(actor);
    return chest->object()->getComponent<world::Entity>()->FireEvent("InteractionIsAllowed", args);
  };
  EXPECT_TRUE(allowed(game.hero));
  // The goblin's prey is the hero at (0, 0), two squares from the chest at (2, 2), so no enemy is
  // near enough.
  EXPECT_FALSE(allowed(goblin));
  EXPECT_FALSE(allowed(nullptr));

  // Being near is measured from the chest, not from the goblin: (1, 1) touches (2, 2) by a corner,
  // while the goblin stays at (4, 4).
  hunts->prey = Fighter("villager", 1, 1);  // diagonal to the chest
  EXPECT_TRUE(allowed(goblin));
  rule->diagonalCheck = false;
  EXPECT_FALSE(allowed(goblin));
  // The farmer at (2, 1) shares a side with the chest, so he counts even with the diagonal check
  // off.
  hunts->prey = Fighter("farmer", 2, 1);
  EXPECT_TRUE(allowed(goblin));
  // The rule answers the question of permission and leaves the interaction itself to others, even
  // when it comes without arguments.
  EXPECT_FALSE(rule->OnEvent("Interaction", nullptr));
}

}  // namespace
}  // namespace effecttest
