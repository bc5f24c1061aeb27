/*
 * Checks the tools a character carries, a key and a scythe, from the choice of a square to the
 * event that follows the work. The tools are built with Carried, and a key made without a holder
 * shows that an uncarried one does nothing. Player use arrives as a selection or a named event,
 * while bored characters get a proposal in a WeightedActionList that the test executes itself.
 */
#include "effects/elements/ElementsFixture.h"
#include "effects/elements/Mow.h"
#include "effects/elements/Unlock.h"
#include "loot/LootScreens.h"
#include "turn/GameController.h"
#include "turn/characters/Hero.h"
#include "turn/characters/PNJ.h"

namespace elementstest {
namespace {

class ElementToolsTest : public ElementsTest {
 protected:
  // Runs even when an ASSERT ends a test early. The LootScreens hooks are static and refer to
  // local vectors of the test, so they must be gone before the next one.
  ~ElementToolsTest() override { loot::LootScreens::Reset(); }
  static world::EventArgs Selected(world::Square* square, engine::Object* by) {
    return world::EventArgs(square, world::InstanceIdArg{by->instanceId()});
  }
};

TEST_F(ElementToolsTest, AKeyUnlocksTheChosenLockForItsOwnSelectionOnly) {
  world::InGameEntity* hero = Actor("hero", 0, 0);
  auto* key = Carried<effects::Unlock>(hero, "base_Key", R"({"type": "Unlock", "afterUnlockEvent": "KeyUsed"})");
  Record(EntityOf(key), "key");
  world::InGameEntity* chest = Element<effects::LockedElement>("chest", 1, 0);
  chest->object()->getComponent<effects::LockedElement>()->unlockEvent = "OpenChest";
  world::InGameEntity* rock = Element<>("rock", 0, 1);

  // Aims at the right square but carries the rock's instance id, so the id alone is the reason for
  // the refusal.
  world::EventArgs otherSelection = Selected(At(1, 0), rock->object());
  EXPECT_FALSE(key->OnEvent("KeySquareSelected", &otherSelection));
  EXPECT_FALSE(Heard("chest:OpenChest"));
  world::EventArgs onRock = Selected(At(0, 1), key->object());
  EXPECT_FALSE(key->OnEvent("KeySquareSelected", &onRock));
  world::EventArgs onChest = Selected(At(1, 0), key->object());
  EXPECT_TRUE(key->OnEvent("KeySquareSelected", &onChest));
  EXPECT_TRUE(Heard("chest:OpenChest"));
  EXPECT_TRUE(Heard("key:KeyUsed"));
}

TEST_F(ElementToolsTest, ABoredComputerCharacterUnlocksWhatItsKeyMayAimAt) {
  world::InGameEntity* thief = Actor("thief", 0, 0);
  // He sees every square (his sight proposes so).
  thief->object()->getComponent<Recorder>()->on["SeeSquareAction"] = [](world::EventArgs* args) {
    // Seeing is answered by adding a proposal to the list, not by the return value, which stays
    // false.
    args->get<turn::WeightedActionList>(0)->Add({0, [] { return true; }});
    return false;
  };
  // The key needs both components: the selector's condition says which squares may be aimed at,
  // here only adjacent ones, and Unlock does the opening. That keeps the chest at (3, 3) out of
  // reach of the thief at (0, 0).
  auto* key = Carried<effects::Unlock>(
      thief, "base_Key",
      R"({"type": "UniqueSquareSelector", "listenEvents": ["UseItem"], "squareSelectedEvent": "KeySquareSelected",
          "squareSelectorCondition": {"type": "UnlockableSquareSelector", "onlyAdjacentSquares": true}},
         {"type": "Unlock"})");
  Element<effects::LockedElement>("far chest", 3, 3)->object()->getComponent<effects::LockedElement>()->unlockEvent =
      "OpenChest";
  auto proposals = std::make_shared<turn::WeightedActionList>();
  // The same arguments serve all three BoringAction calls, so the list would pile up proposals. It
  // is still empty after the first two, which means the final one comes from the third call, when
  // PNJ is the only thing that has changed.
  world::EventArgs bored(proposals, thief);
  EXPECT_FALSE(key->OnEvent("BoringAction", &bored));
  EXPECT_EQ(proposals->Count(), 0);  // nothing to open next to him

  Element<effects::LockedElement>("chest", 1, 0)->object()->getComponent<effects::LockedElement>()->unlockEvent =
      "OpenChest";
  EXPECT_FALSE(key->OnEvent("BoringAction", &bored));
  EXPECT_EQ(proposals->Count(), 0);  // not a computer character
  thief->object()->addComponent<turn::PNJ>();
  testsupport::ScriptedRandom draws;
  draws.ints = {0};
  EXPECT_FALSE(key->OnEvent("BoringAction", &bored));
  ASSERT_EQ(proposals->Count(), 1);
  EXPECT_EQ(proposals->actions[0].priority, 40);
  EXPECT_TRUE(proposals->actions[0].execute());
  EXPECT_TRUE(Heard("chest:OpenChest"));
  EXPECT_FALSE(Heard("far chest:OpenChest"));
}

TEST_F(ElementToolsTest, AKeyLyingAboutOpensNothing) {
  auto* key = Made<effects::Unlock>("base_Key", R"({"type": "Item"}, {"type": "Unlock"})");
  Element<effects::LockedElement>("chest", 1, 0)->object()->getComponent<effects::LockedElement>()->unlockEvent =
      "OpenChest";
  world::EventArgs onChest = Selected(At(1, 0), key->object());
  EXPECT_FALSE(key->OnEvent("KeySquareSelected", &onChest));
  EXPECT_FALSE(Heard("chest:OpenChest"));
}

// The event name is Mow followed by the item's id, and it is fired on the hero, not on the scythe.
// Each refusal has one cause: a rock that cannot be mown, then the right grass under another
// tool's name.
TEST_F(ElementToolsTest, AScytheMowsTheChosenGrassAndTellsItsOwner) {
  world::InGameEntity* hero = Actor("hero", 0, 0);
  auto* scythe = Carried<effects::Mow>(hero, "forest_Scythe", R"({"type": "Mow"})");
  world::InGameEntity* grass = Element<effects::MowableElement, effects::DestroyableElement>("grass", 1, 0);
  Element<effects::DestroyableElement>("rock", 0, 1);
  world::EventArgs onRock(At(0, 1));
  EXPECT_FALSE(hero->FireEvent("Mowforest_Scythe", onRock));
  world::EventArgs onGrass(At(1, 0));
  EXPECT_FALSE(hero->FireEvent("Mowsomething_else", onGrass));
  EXPECT_FALSE(Gone(grass));
  EXPECT_TRUE(hero->FireEvent("Mowforest_Scythe", onGrass));
  EXPECT_TRUE(Gone(grass));
  EXPECT_EQ(Among({"hero:AttackMovement", "grass:Destroy", "hero:MowFinish"}),
            (Journal{"hero:AttackMovement", "grass:Destroy", "hero:MowFinish"}));
  EXPECT_EQ(scythe->MowEventId(), "Mowforest_Scythe");
}

TEST_F(ElementToolsTest, TheMowButtonShowsOnlyWhileSomethingMowableIsNextToTheHero) {
  world::InGameEntity* hero = Actor("hero", 0, 0);
  hero->object()->addComponent<turn::Hero>();
  game.hero = hero;
  std::vector<loot::TakeAction> shown;
  std::vector<std::string> removed;
  loot::LootScreens::AddSecondTrayAction = [&](const loot::TakeAction& a) { shown.push_back(a); };
  loot::LootScreens::RemoveSecondTrayAction = [&](const std::string& tag) { removed.push_back(tag); };
  auto* scythe = Carried<effects::Mow>(hero, "forest_Scythe", R"({"type": "Mow"})");
  scythe->object()->setActive(true);  // held in hand, as a weapon is

  turn::GameController::OnHeroTurnStart.raise();
  EXPECT_TRUE(shown.empty());
  Element<effects::MowableElement, effects::DestroyableElement>("grass", 0, 1);
  turn::GameController::OnHeroActionStart.raise();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].tag, scythe->ButtonTag());
  // The two literals join into Mowforest_ScytheChoice, the mow event's name with Choice added.
  EXPECT_EQ(shown[0].eventId, "Mowforest_Scythe" "Choice");
  EXPECT_EQ(shown[0].icon, "MowIcon");
  // An exact float comparison, so the effect's colour must come out as the very value of 41 /
  // 255.0f.
  EXPECT_EQ(shown[0].iconColor.r, 41 / 255.0f);
  // Drops removals noted during the earlier events, so that only the one at the turn's end is
  // compared.
  removed.clear();
  turn::Hero::OnTurnEnd.raise();
  EXPECT_EQ(removed, (std::vector<std::string>{scythe->ButtonTag()}));
}

// Unlike the thief with the key, the farmer gets no PNJ component and the scythe no selector, yet
// one proposal is expected.
TEST_F(ElementToolsTest, ABoredMowerMowsTheGrassNextToHim) {
  world::InGameEntity* farmer = Actor("farmer", 0, 0);
  auto* scythe = Carried<effects::Mow>(farmer, "forest_Scythe", R"({"type": "Mow"})");
  world::InGameEntity* grass = Element<effects::MowableElement, effects::DestroyableElement>("grass", 1, 0);
  auto proposals = std::make_shared<turn::WeightedActionList>();
  world::EventArgs bored(proposals, farmer);
  EXPECT_FALSE(scythe->OnEvent("BoringAction", &bored));
  ASSERT_EQ(proposals->Count(), 1);
  testsupport::ScriptedRandom draws;
  draws.ints = {0};
  EXPECT_TRUE(proposals->actions[0].execute());
  EXPECT_TRUE(Gone(grass));
  EXPECT_TRUE(Heard("farmer:MowFinish"));
}

}  // namespace
}  // namespace elementstest
