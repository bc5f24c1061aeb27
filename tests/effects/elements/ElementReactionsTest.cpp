/*
 * Checks how marked elements answer a touch, a blow, an unlock or a bored character. Elements and
 * actors carry recorders, so a test sees both the answer of FireEvent and the events sent back and
 * forth in the shared journal. Many events answer false even when they had an effect, so the
 * journal or Gone often gives the real result. Tests that fire several times clear the journal in
 * between, or an older line would satisfy Heard.
 */
#include <memory>

#include "effects/elements/Crush.h"
#include "effects/elements/Cut.h"
#include "effects/elements/ElementsFixture.h"
#include "loot/LootScreens.h"
#include "world/health/DamageObject.h"

namespace elementstest {
namespace {

class ElementReactionsTest : public ElementsTest {};

enum class Tool { None, Crush, Cut };

// The element asks the actor with an event such as CrushElement, and only a tool listening for
// that event can agree. With the right tool the actor also hears AttackMovement and the element
// goes; with the wrong one the question is heard but the element stays. An empty last column means
// that no line is checked.
TEST_F(ElementReactionsTest, EachMarkerReactsToATouchAsTheActorsToolsDecide) {
  const std::vector<std::tuple<const char*, int, Tool, bool, bool, const char*>> cases = {
      // marker (0 breakable, 1 crushable, 2 cuttable, 3 mowable), tool, answered, destroyed
      {"breakable without tool", 0, Tool::None, true, true, "actor:AttackMovement"},
      {"crushable without tool", 1, Tool::None, false, false, "actor:CrushElement"},
      {"crushable with a hammer", 1, Tool::Crush, true, true, "actor:AttackMovement"},
      {"crushable with an axe", 1, Tool::Cut, false, false, "actor:CrushElement"},
      {"cuttable without tool", 2, Tool::None, false, false, "actor:CutElement"},
      {"cuttable with an axe", 2, Tool::Cut, true, true, "actor:AttackMovement"},
      {"cuttable with a hammer", 2, Tool::Crush, false, false, "actor:CutElement"},
      {"mowable without scythe", 3, Tool::None, false, false, ""},
  };
  for (const auto& [name, marker, tool, answered, destroyed, heard] : cases) {
    SCOPED_TRACE(name);
    journal.clear();
    grid = Board(2, 2);
    world::InGameEntity* actor = Actor("actor", 0, 0);
    if (tool == Tool::Crush) actor->object()->addComponent<effects::Crush>()->listenEvents = {"CrushElement"};
    if (tool == Tool::Cut) actor->object()->addComponent<effects::Cut>()->listenEvents = {"CutElement"};
    world::InGameEntity* element = nullptr;
    if (marker == 0) element = Element<effects::BreakableElement, effects::DestroyableElement>("element", 1, 0);
    if (marker == 1) element = Element<effects::CrushableElement, effects::DestroyableElement>("element", 1, 0);
    if (marker == 2) element = Element<effects::CuttableElement, effects::DestroyableElement>("element", 1, 0);
    if (marker == 3) element = Element<effects::MowableElement, effects::DestroyableElement>("element", 1, 0);
    EXPECT_EQ(Interact(element, actor), answered);
    EXPECT_EQ(Gone(element), destroyed);
    EXPECT_EQ(At(1, 0)->Element() == nullptr, destroyed);
    if (*heard) {
      EXPECT_TRUE(Heard(heard));
    }
  }
}

TEST_F(ElementReactionsTest, ACutElementIsToldSoBeforeItGoes) {
  world::InGameEntity* actor = Actor("actor", 0, 0);
  actor->object()->addComponent<effects::Cut>()->listenEvents = {"CutElement"};
  world::InGameEntity* tree = Element<effects::CuttableElement, effects::DestroyableElement>("tree", 1, 0);
  ASSERT_TRUE(Interact(tree, actor));
  EXPECT_EQ(Among({"actor:AttackMovement", "tree:IsCut", "tree:Destroy"}),
            (Journal{"actor:AttackMovement", "tree:IsCut", "tree:Destroy"}));
}

TEST_F(ElementReactionsTest, AFlammableElementAsksTheToucherOrTheFireBlowsSourceToLightIt) {
  world::InGameEntity* actor = Actor("actor", 0, 0);
  world::InGameEntity* tree = Element<effects::InflammableElement>("tree", 1, 0);
  EXPECT_FALSE(Interact(tree, actor));
  EXPECT_TRUE(Heard("actor:InteractionIgniteElement"));
  // The actor is made willing to light things before the physical blow is tried, so the missing
  // IgniteElement there is due to the damage type. With a null source there is nobody to ask, and
  // even a fire blow is answered false.
  Record(actor, "actor")->on["IgniteElement"] = [](world::EventArgs*) { return true; };
  journal.clear();
  EXPECT_FALSE(tree->FireEvent("TakeDamage", world::EventArgs(world::DamageObject::Create(actor, 1, "Physical"))));
  EXPECT_FALSE(Heard("actor:IgniteElement"));
  EXPECT_TRUE(tree->FireEvent("TakeDamage", world::EventArgs(world::DamageObject::Create(actor, 1, "Fire"))));
  EXPECT_TRUE(Heard("actor:IgniteElement"));
  EXPECT_FALSE(tree->FireEvent("TakeDamage", world::EventArgs(world::DamageObject::Create(nullptr, 1, "Fire"))));
}

TEST_F(ElementReactionsTest, ACheckedBreakableBreaksForWhomTheElementAllows) {
  world::InGameEntity* actor = Actor("goblin", 0, 0);
  world::InGameEntity* bush = Element<effects::BreakableElement, effects::DestroyableElement>("bush", 1, 0);
  bush->object()->getComponent<effects::BreakableElement>()->checkInteraction = true;
  bool allowed = false;
  // The lambda holds allowed by reference, so changing the local variable below changes the bush's
  // answer.
  bush->object()->getComponent<Recorder>()->on["InteractionIsAllowed"] = [&](world::EventArgs*) { return allowed; };
  EXPECT_FALSE(Interact(bush, actor));
  EXPECT_TRUE(Heard("goblin:CheckCharacterSquare"));
  EXPECT_FALSE(Gone(bush));
  allowed = true;
  EXPECT_TRUE(Interact(bush, actor));
  EXPECT_TRUE(Heard("bush:IsBroken"));
  EXPECT_TRUE(Gone(bush));
}

// A tool does not act on BoringAction; it adds a proposal to the list, and the work is done when
// that proposal is executed. The first event finds nothing and adds nothing. The second finds the
// rock at (0, 1), while the one at (2, 2) is out of reach, so the count is 1.
TEST_F(ElementReactionsTest, BoredToolsProposeOnlyNextToWhatTheyWorkOn) {
  world::InGameEntity* actor = Actor("actor", 0, 0);
  auto* crush = actor->object()->addComponent<effects::Crush>();
  crush->listenEvents = {"BoringAction"};
  auto proposals = std::make_shared<turn::WeightedActionList>();
  EXPECT_FALSE(actor->FireEvent("BoringAction", world::EventArgs(proposals, actor)));
  EXPECT_EQ(proposals->Count(), 0);
  world::InGameEntity* far = Element<effects::CrushableElement, effects::DestroyableElement>("far", 2, 2);
  world::InGameEntity* rock = Element<effects::CrushableElement, effects::DestroyableElement>("rock", 0, 1);
  EXPECT_FALSE(actor->FireEvent("BoringAction", world::EventArgs(proposals, actor)));
  ASSERT_EQ(proposals->Count(), 1);
  EXPECT_EQ(proposals->actions[0].priority, 100);
  testsupport::ScriptedRandom draws;
  draws.ints = {0};
  EXPECT_TRUE(proposals->actions[0].execute());
  EXPECT_TRUE(Gone(rock));
  EXPECT_FALSE(Gone(far));
}

TEST_F(ElementReactionsTest, LockedElementTellsTheHeroWhyAndOpensOnUnlock) {
  world::InGameEntity* hero = Actor("hero", 1, 1);
  game.hero = hero;
  std::vector<std::string> popups;
  loot::LootScreens::ShowPopup = [&](const std::string& text) { popups.push_back(text); };
  world::InGameEntity* chest = Element<effects::LockedElement>("chest", 1, 0);
  auto* lock = chest->object()->getComponent<effects::LockedElement>();
  lock->lockedMessageId = "locked_chest";
  lock->unlockEvent = "OpenChest";
  // The goblin stands next to the chest just as the hero does, so only being game.hero explains
  // the popup.
  world::InGameEntity* goblin = Actor("goblin", 0, 0);
  EXPECT_FALSE(Interact(chest, goblin));
  EXPECT_TRUE(popups.empty());
  EXPECT_FALSE(Interact(chest, hero));
  EXPECT_EQ(popups.size(), 1u);
  // Unlock answers false although the lock opens, so the OpenChest line is the evidence. The same
  // event fired again must stay silent, even before the frame ends and the component is removed.
  EXPECT_FALSE(chest->FireEvent("Unlock", world::EventArgs(hero)));
  EXPECT_TRUE(Heard("chest:OpenChest"));
  journal.clear();
  EXPECT_FALSE(chest->FireEvent("Unlock", world::EventArgs(hero)));
  EXPECT_FALSE(Heard("chest:OpenChest"));
  EndFrame();
  EXPECT_EQ(chest->object()->getComponent<effects::LockedElement>(), nullptr);
  EXPECT_FALSE(Gone(chest));
  // ShowPopup is static and its lambda refers to the local popups, so the hook must not stay in
  // place after this test.
  loot::LootScreens::Reset();
}

TEST_F(ElementReactionsTest, ALockedElementDestroyedStillLockedDropsWithoutAContentError) {
  world::InGameEntity* chest = Element<effects::LockedElement>("chest", 1, 0);
  auto proposals = std::make_shared<turn::WeightedActionList>();
  EXPECT_FALSE(chest->FireEvent("DropLootAction", world::EventArgs(proposals)));
  EXPECT_FALSE(ContentError("Event argument 0"));
}

// The door is one wide and two high from (1, 1), so it covers rows 1 and 2 and its top row is 1.
// An actor at (0, 2) is below that row and opens it; one at (0, 1) is level with it and does not.
// Standing on (1, 1) opens it although that is the top row.
TEST_F(ElementReactionsTest, AnEntranceOpensFromBelowItsTopRowOrFromItsOwnSquaresOnly) {
  struct Case {
    const char* name;
    int col, row;
    bool opens;
  };
  for (const Case& c : {Case{"above", 1, 0, false}, Case{"beside on its top row", 0, 1, false},
                        Case{"below its top row", 0, 2, true}, Case{"on it", 1, 1, true}}) {
    SCOPED_TRACE(c.name);
    journal.clear();
    grid = Board(3, 4);
    world::InGameEntity* door = Thing("door");
    door->isWalkable = true;
    door->size = {1, 2};
    auto* lock = door->object()->addComponent<effects::LockedElement>();
    lock->isAnEntrance = true;
    lock->unlockEvent = "OpenDoor";
    Record(door, "door");
    ASSERT_TRUE(grid->PlaceInGameEntity(At(1, 1), door));
    world::InGameEntity* actor = Thing("actor");
    // Sets the actor's square directly instead of placing it on the grid, which also works for (1,
    // 1), where the door already is.
    actor->SetCurrentSquare(At(c.col, c.row));
    EXPECT_FALSE(door->FireEvent("Unlock", world::EventArgs(actor)));
    EXPECT_EQ(Heard("door:OpenDoor"), c.opens);
  }
}

}  // namespace
}  // namespace elementstest
