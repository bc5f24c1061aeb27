/*
 * Checks the helpers that effects share: chance draws, events sent up the object tree, ownership,
 * sounds, the costs of items and spells, description texts, and actions proposed to a weighted
 * list. The helpers are static, so each test sets up a small scene and calls them directly. Small
 * recording components show who was asked, and how often.
 */
#include <string>
#include <vector>

#include "effects/EffectFixture.h"
#include "effects/core/Effect.h"
#include "effects/core/EffectRules.h"
#include "effects/core/EffectText.h"
#include "loot/Item.h"
#include "loot/Spell.h"
#include "loot/SpellCasterRole.h"
#include "loot/carriers/ItemCarrier.h"
#include "support/ScriptedRandom.h"
#include "engine/sound/AudioClip.h"
#include "turn/ai/WeightedActionList.h"

namespace effecttest {
namespace {

using effects::EffectRules;
using effects::EffectText;

// Answers one event with a fixed answer.
struct Answer : world::GameComponent {
  std::string eventId;
  bool answer = false;
  // Counts matching events whatever the answer, so a test can tell a refusal from never being
  // asked.
  int heard = 0;
  bool OnEvent(const std::string& id, world::EventArgs*) override {
    if (id != eventId) return false;
    ++heard;
    return answer;
  }
};

struct Caster : engine::Component, loot::SpellCasterRole {
  // Records the spells to be paid for instead of charging anything.
  std::vector<loot::Spell*> paid;
  void SpellUsed(loot::Spell* spell) override { paid.push_back(spell); }
};

using EffectRulesTest = EffectTest;

TEST_F(EffectRulesTest, APercentSucceedsOnDrawsBelowIt) {
  struct Case {
    int percent, draw;
    bool succeeds;
  };
  // A draw from 0 to 99 succeeds when it is below the percent. So 30% succeeds on 29 but not on
  // 30, 0% fails even on 0, and 100% succeeds on 99, the highest draw.
  for (Case c : {Case{30, 0, true}, Case{30, 29, true}, Case{30, 30, false}, Case{0, 0, false}, Case{100, 99, true}}) {
    testsupport::ScriptedRandom random;
    random.ints = {c.draw};
    EXPECT_EQ(EffectRules::Chance(c.percent), c.succeeds) << c.percent << "% on " << c.draw;
    EXPECT_EQ(random.lastIntBound, 100);
  }
}

TEST_F(EffectRulesTest, FiringUpwardsCountsTheAnswersOfEveryActiveEntityAbove) {
  world::InGameEntity* carrier = Thing("carrier");
  world::InGameEntity* hand = Thing("hand", carrier->object());
  world::InGameEntity* loot = Thing("loot", hand->object());
  std::vector<Answer*> answers;
  for (auto* e : {carrier, hand, loot}) {
    auto* a = e->object()->addComponent<Answer>();
    a->eventId = "GainCoins";
    // The hand in the middle refuses, which shows that a refusal does not stop the event on its
    // way up.
    a->answer = e != hand;
    answers.push_back(a);
  }
  // Three entities hear the event and two answer true, so the result is 2. The first true answer
  // does not end the walk either.
  EXPECT_EQ(EffectRules::FireUpwards(*loot->object(), "GainCoins", nullptr), 2);
  for (auto* a : answers) EXPECT_EQ(a->heard, 1);

  loot->object()->setActive(false);  // a carried loot that is not shown in hand
  // The inactive loot is skipped although the walk starts there. The hand still refuses, which
  // leaves only the carrier's answer.
  EXPECT_EQ(EffectRules::FireUpwards(*loot->object(), "GainCoins", nullptr), 1);
  EXPECT_EQ(answers[0]->heard, 2);
  EXPECT_EQ(answers[2]->heard, 1);
}

TEST_F(EffectRulesTest, TheOwnerIsTheCarrierOfTheLootElseTheObjectItself) {
  world::InGameEntity* holder = Fighter("holder", 1, 1);
  auto* items = holder->object()->addComponent<loot::ItemCarrier>();
  items->lootsNumberMax = 2;
  world::InGameEntity* potionEntity = Thing("potion");
  auto* potion = potionEntity->object()->addComponent<loot::Item>();
  // Before the pick-up there is no carrier, so Owner gives null and OwnerOrSelf falls back to the
  // potion's own entity.
  EXPECT_EQ(EffectRules::Owner(*potion->object()), nullptr);
  EXPECT_EQ(EffectRules::OwnerOrSelf(*potion->object()), potionEntity);
  items->PickUpLoot(potion);
  EXPECT_EQ(EffectRules::Owner(*potion->object()), holder);
  EXPECT_EQ(EffectRules::OwnerOrSelf(*potion->object()), holder);
  // The holder is not loot carried by anyone, so it counts as its own owner.
  EXPECT_EQ(EffectRules::OwnerOrSelf(*holder->object()), holder);
}

TEST_F(EffectRulesTest, SoundsAreHeardOnlyOnTheHerosBoard) {
  game.hero = Fighter("hero", 0, 0);
  world::GridWorld* elsewhere = Board(3, 3);
  engine::ClipRef clip{"hit", std::make_shared<engine::AudioClip>()};
  // Of the three calls only this one is heard: the second square lies on another board, and a null
  // square lies on none.
  EffectRules::PlaySoundOnHeroBoard(clip, At(4, 4));
  EffectRules::PlaySoundOnHeroBoard(clip, elsewhere->Square(1, 1));
  EffectRules::PlaySoundOnHeroBoard(clip, nullptr);
  EXPECT_EQ(game.sounds, std::vector<std::string>{"hit"});
  // Without a hero there is no hero's board, so even a square that passed before is refused.
  game.hero = nullptr;
  EXPECT_FALSE(EffectRules::IsOnHeroBoard(At(4, 4)));
}

TEST_F(EffectRulesTest, OnlyTheObjectsOwnInstanceIdIsItsOwn) {
  engine::Object* a = Thing("a")->object();
  engine::Object* b = Thing("b")->object();
  EXPECT_TRUE(EffectRules::IsOwnInstance(*a, world::InstanceIdArg{a->instanceId()}));
  EXPECT_FALSE(EffectRules::IsOwnInstance(*a, world::InstanceIdArg{b->instanceId()}));
}

TEST_F(EffectRulesTest, CheckItemConsumesACarriedItemAndCheckSpellPaysTheCaster) {
  world::InGameEntity* holder = Fighter("holder", 1, 1);
  auto* items = holder->object()->addComponent<loot::ItemCarrier>();
  items->lootsNumberMax = 2;
  auto* potion = Thing("potion")->object()->addComponent<loot::Item>();
  auto* potionEffect = potion->object()->addComponent<effects::Effect>();
  potionEffect->CheckItem();  // lying about: nobody consumes it
  EXPECT_FALSE(potion->object()->destroyRequested());
  items->PickUpLoot(potion);
  // Consuming takes the potion out of the carrier at once but only requests its destruction, so
  // the object can still be inspected here.
  potionEffect->CheckItem();
  EXPECT_TRUE(items->Loots().empty());
  EXPECT_TRUE(potion->object()->destroyRequested());

  auto* caster = holder->object()->addComponent<Caster>();
  // The spell hangs under the holder, where the Caster component receives the payment.
  auto* spell = Thing("spell", holder->object())->object()->addComponent<loot::Spell>();
  spell->object()->addComponent<effects::Effect>()->CheckSpell();
  // The potion is still only waiting to be destroyed, so its effect can be called. It has no Spell
  // component, so nothing is paid.
  potionEffect->CheckSpell();  // no spell on the potion
  EXPECT_EQ(caster->paid, std::vector<loot::Spell*>{spell});
}

TEST_F(EffectRulesTest, TheTriggerPhraseIsTheFirstListedEventOfTheFamilysOrder) {
  const std::vector<std::string> order{"OnNewLevel", "TakeDamage", "AfterMoveFinish"};
  // The family's order decides, not the order in which the events are listed: TakeDamage comes
  // first there, although it is listed second.
  EXPECT_EQ(EffectText::TriggerPhrase({"AfterMoveFinish", "TakeDamage"}, order), "When you take damage,");
  EXPECT_EQ(EffectText::TriggerPhrase({"AfterMoveFinish"}, order), "After a move,");
  // An event outside the family's order gives an empty phrase, and so does an order that holds
  // none of the listed events.
  EXPECT_EQ(EffectText::TriggerPhrase({"UseItem"}, order), "");
  EXPECT_EQ(EffectText::TriggerPhrase({"AfterMoveFinish"}, {"OnNewLevel"}), "");
}

TEST_F(EffectRulesTest, ADescriptionIsThePhraseABlankAndTheSentence) {
  // The values fill the sentence in the order given. With an empty phrase the joining blank is
  // left out too, so the text does not start with a space.
  EXPECT_EQ(EffectText::Describe("After a move,", "probe_effect", {"2", "5"}), "After a move, probe 2 and 5.");
  EXPECT_EQ(EffectText::Describe("", "probe_effect", {"2", "5"}), "probe 2 and 5.");
  EXPECT_EQ(EffectText::Describe("", "random_effect", {}), "Something random.");
}

TEST_F(EffectRulesTest, ARunePreviewColoursOnlyTheNumbersItChanges) {
  // Takes the present and the raised number, and shows the raised one in colour only if they
  // differ. A number already at its cap therefore stays plain.
  EXPECT_EQ(EffectText::RuneNumber(3, 4), "<color=#00e327>4</color>");
  EXPECT_EQ(EffectText::RuneNumber(99, 99), "99");
  EXPECT_EQ(EffectText::Range(3, 3), "3");
  EXPECT_EQ(EffectText::Range(2, 4), "2-4");
}

TEST_F(EffectRulesTest, AProposalIsAddedAndNeverAnswersTheEvent) {
  turn::WeightedActionList list;
  bool ran = false;
  // Propose answers false even when it adds the action, so proposing does not count as handling
  // the event. The action itself runs only when execute is called.
  EXPECT_FALSE(EffectRules::Propose(&list, 25, [&] { return ran = true; }));
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.actions[0].priority, 25);
  EXPECT_TRUE(list.actions[0].execute());
  EXPECT_TRUE(ran);
  // A null list is accepted and adds nothing.
  EXPECT_FALSE(EffectRules::Propose(nullptr, 25, [] { return true; }));
}

TEST_F(EffectRulesTest, ADeferredSelectionComesBackToTheObjectThatProposedIt) {
  world::InGameEntity* actor = Fighter("actor", 0, 0);
  struct Selection : world::GameComponent {
    std::vector<std::pair<world::Square*, engine::InstanceId>> heard;
    bool OnEvent(const std::string& id, world::EventArgs* args) override {
      if (id != "NameSquareSelected" || !args) return false;
      // Keeps the square together with the instance id, which tells the actor which object made
      // the proposal.
      heard.emplace_back(args->get<world::Square>(0), *args->instanceId(1));
      return true;
    }
  };
  auto* selection = actor->object()->addComponent<Selection>();
  engine::Object* spell = Thing("spell")->object();
  // The spell is named by reference here, but the actor is told only its instance id when the
  // action runs.
  auto action = EffectRules::DeferredSelection(actor, At(2, 3), "NameSquareSelected", *spell);
  EXPECT_TRUE(action());
  ASSERT_EQ(selection->heard.size(), 1u);
  EXPECT_EQ(selection->heard[0], std::make_pair(At(2, 3), spell->instanceId()));
  spell->destroy();
  EndFrame();
  // Once the spell is gone, the action answers false without asking the actor, so the count stays
  // at 1.
  EXPECT_FALSE(action());
  EXPECT_EQ(selection->heard.size(), 1u);
}

}  // namespace
}  // namespace effecttest
