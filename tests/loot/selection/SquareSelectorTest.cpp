/*
 * Runs the three kinds of square selectors from their start event to the delivery of the chosen
 * squares. A selection for a player stays open in the controller until it is submitted, cancelled
 * or replaced by another one, and the board carries its marks during that time. Drawn choices and
 * the proposals for computer characters deliver at once and leave nothing open. Listen must be
 * called before the delivery, since it records events only as the holder hears them.
 */
#include "loot/selection/LineSelector.h"
#include "loot/selection/RandomCharacterSquareSelector.h"
#include "loot/selection/UniqueSquareSelector.h"
#include "loot/selection/AimFixture.h"
#include "engine/base/TextCase.h"
#include "services/Lang.h"
#include "support/ScriptedRandom.h"
#include "turn/ai/KillSomethingGoal.h"
#include "turn/ai/WeightedActionList.h"

using namespace aimtest;

namespace {

using Coord = std::vector<std::pair<int, int>>;

class SquareSelectorTest : public AimTest {
 protected:
  // The controller holds the one open selection, or null when there is none.
  turn::SquareSelection* Active() const { return controller.selector; }
};

TEST_F(SquareSelectorTest, AUniqueSelectionPreselectsTheFirstAndDeliversAfterTheBoardIsRestored) {
  auto* hero = Hero(grid, 2, 5);
  // Drawn with a sprite because its colour is how the test sees the board being marked and
  // restored.
  auto* near = Drawn(Monster(grid, 2, 4));
  Monster(grid, 2, 1);
  Monster(grid, 4, 5);
  auto* bow = Aimer<loot::UniqueSquareSelector>(hero, R"("SpearSquareSelector")");
  auto& delivered = Listen(hero);
  // False although the selection has started: the action is still waiting for a choice.
  EXPECT_FALSE(hero->FireEvent("Aim"));
  EXPECT_EQ(Active(), bow);
  ASSERT_EQ(bars.size(), 1u);
  // The squares (2,1) and (4,5) qualify. (2,4) is next to the hero, which the spear condition
  // refuses, so the count is 2 and not 3.
  EXPECT_EQ(bars[0], (std::pair<std::string, std::size_t>{engine::upperCase(services::Lang::Str("select_a_tile")), 2}));
  EXPECT_EQ(bow->SquareSelected(), grid->Square(2, 1)) << "first in board order";
  EXPECT_EQ(Look(near), kNotSelectable);

  bool restoredFirst = false;
  // A copy of the recording handler, taken before its slot is overwritten, so that the new handler
  // can still call it.
  auto record = ScriptOf(hero)->on["SquareSelectionDone"];
  ScriptOf(hero)->on["SquareSelectionDone"] = [&](world::EventArgs* args) {
    // Looks at the board during the delivery. A check after the submit could not tell whether the
    // marks were cleared before or after the event.
    restoredFirst = Active() == nullptr && Look(near) == kDefault;
    return record(args);
  };
  bow->SquareClicked(grid->Square(2, 4));  // not selectable: ignored
  bow->SquareClicked(grid->Square(4, 5));
  bow->SubmitSquareSelection();
  // A unique selection sends two events, the general one first and then the one named on the
  // selector, both with the same square and the selector's own id.
  ASSERT_EQ(delivered.size(), 2u);
  EXPECT_TRUE(restoredFirst);
  const engine::InstanceId own = bow->object()->instanceId();
  EXPECT_EQ(delivered[0].event, "SquareSelectionDone");
  EXPECT_EQ(delivered[1].event, "BowSquareSelected");
  for (const Heard& h : delivered) {
    EXPECT_EQ(Coords(h.squares), (Coord{{4, 5}}));
    EXPECT_EQ(h.id, own);
  }
}

TEST_F(SquareSelectorTest, CancellingOrHavingNoTargetDeliversNothing) {
  auto* hero = Hero(grid, 2, 5);
  Monster(grid, 2, 1);
  auto* bow = Aimer<loot::UniqueSquareSelector>(hero, R"("SpearSquareSelector")");
  auto& delivered = Listen(hero);
  hero->FireEvent("Aim");
  bow->CancelSquareSelection();
  EXPECT_EQ(Active(), nullptr);
  EXPECT_EQ(bow->SquareSelected(), nullptr);

  // A second holder whose selector waits for the same event name. Only the hero is sent "Aim", so
  // this one must stay out of it.
  auto* lonely = Aimer<loot::UniqueSquareSelector>(Monster(grid, 0, 0), R"("SpearSquareSelector")", "forest_Sling");
  // Removes the hero's only target. The square counts as empty straight away, without waiting for
  // the pending destruction.
  grid->Square(2, 1)->Character()->Destroy();
  hero->FireEvent("Aim");
  EXPECT_EQ(bars.back().second, 0u) << "no target: the bar disables confirming";
  // Confirming with nothing selected closes the selection and sends no event.
  bow->SubmitSquareSelection();
  EXPECT_TRUE(delivered.empty());
  EXPECT_EQ(Active(), nullptr);
  (void)lonely;
}

TEST_F(SquareSelectorTest, StartingASecondSelectionCancelsTheFirst) {
  auto* hero = Hero(grid, 2, 5);
  auto* far = Drawn(Monster(grid, 2, 1));
  auto* bow = Aimer<loot::UniqueSquareSelector>(hero, R"("SpearSquareSelector")");
  // This wand lies on the board and is held by nobody, so the two selections have different actors
  // and share only the controller.
  auto* other = engine::Object::create("forest_Wand")->addComponent<world::InGameEntity>();
  ASSERT_TRUE(grid->PlaceInGameEntity(grid->Square(0, 0), other));
  auto* wand = other->object()->addComponent<loot::LineSelector>();
  wand->listenEvents = {"Wave"};
  wand->squareSelectorCondition.condition = loot::SquareSelectorCondition::Shared("CharacterSquareSelector");
  hero->FireEvent("Aim");
  ASSERT_EQ(bow->SquareSelected(), grid->Square(2, 1));
  other->FireEvent("Wave");
  EXPECT_EQ(Active(), wand);
  EXPECT_EQ(bow->SquareSelected(), nullptr) << "the first selection was cancelled";
  // The target had been marked by the first selection; it gets its default look back although the
  // second one is now open.
  EXPECT_EQ(Look(far), kDefault);
}

TEST_F(SquareSelectorTest, ALootActsFromItsOwnSquareWhenLyingAndFromItsOwnersWhenCarried) {
  auto* hero = Hero(grid, 0, 5);
  Monster(grid, 2, 5);
  auto* node = engine::Object::create("forest_Idol");
  auto* entity = node->addComponent<world::InGameEntity>();
  node->addComponent<loot::Weapon>();
  auto* selector = node->addComponent<loot::RandomCharacterSquareSelector>();
  selector->listenEvents = {"Go"};
  selector->squareSelectorCondition.condition =
      loot::SquareSelectorCondition::Shared(nlohmann::json::parse(R"({"type": "CharacterSquareSelector"})"));
  selector->squareSelectedEvent = "BowSquareSelected";
  ASSERT_TRUE(grid->PlaceInGameEntity(grid->Square(4, 0), entity));
  // While the idol lies on the board with no owner, it is both the actor and the one who hears the
  // result.
  EXPECT_EQ(selector->Actor(), entity);
  EXPECT_EQ(selector->EventOwner(), entity) << "a lying loot hears its own choice";
  // Takes the idol off the board by hand, the slot first and then its own record of the square,
  // before the hero carries it.
  grid->Square(4, 0)->Vacate(world::Slot::Loot, entity);
  entity->SetCurrentSquare(nullptr);
  hero->object()->addComponent<loot::WeaponCarrier>()->PickUpLoot(node->getComponent<loot::Weapon>());
  EXPECT_EQ(selector->Actor(), hero);
  auto& delivered = Listen(hero);
  // True, unlike an aimed selection, because the square is drawn and delivered within the call.
  EXPECT_TRUE(hero->FireEvent("Go"));
  ASSERT_EQ(delivered.size(), 1u) << "no \"SquareSelectionDone\" for a drawn square";
  EXPECT_EQ(delivered[0].event, "BowSquareSelected");
  EXPECT_EQ(delivered[0].id, node->instanceId());
  EXPECT_EQ(Active(), nullptr);
}

TEST_F(SquareSelectorTest, ALineToTheRightDeliversThatSideOfTheRowOnlyAndRedrawsOnAChangeOfDirection) {
  auto* hero = Hero(grid, 2, 3);
  auto* wand = Aimer<loot::LineSelector>(hero, R"({"type": "WalkableSquareSelector"})");
  auto& delivered = Listen(hero);
  auto* above = Drawn(Monster(grid, 2, 1));
  ScriptOf(above)->on.clear();
  hero->FireEvent("Aim");
  EXPECT_EQ(bars.back().first, engine::upperCase(services::Lang::Str("select_a_line")));
  wand->SquareClicked(grid->Square(2, 0));
  // The monster on (2,1) makes its square unwalkable. The line skips that square and goes on to
  // (2,2) behind it.
  EXPECT_EQ(Coords(wand->Line()), (Coord{{2, 0}, {2, 2}})) << "the column above, save the character's square";
  wand->SquareClicked(grid->Square(4, 3));
  // The new direction replaces the old line, and nothing of the column is kept.
  EXPECT_EQ(Coords(wand->Line()), (Coord{{3, 3}, {4, 3}}));
  wand->SubmitSquareSelection();
  // Listen records both selection events, so a single entry shows that a line sends no
  // "SquareSelectionDone".
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(delivered[0].event, "BowSquareSelected");
  EXPECT_EQ(Coords(delivered[0].squares), (Coord{{3, 3}, {4, 3}}));
  EXPECT_EQ(delivered[0].id, wand->object()->instanceId());
}

TEST_F(SquareSelectorTest, ChangingDirectionGivesThePreviousLineItsLookBack) {
  auto* hero = Hero(grid, 2, 3);
  auto* wand = Aimer<loot::LineSelector>(hero, R"("CharacterSquareSelector")");
  auto* above = Drawn(Monster(grid, 2, 0));
  auto* aboveNear = Drawn(Monster(grid, 2, 1));
  Monster(grid, 4, 3);
  hero->FireEvent("Aim");
  wand->SquareClicked(grid->Square(2, 1));
  // The click was on (2,1), yet the farther monster at (2,0) turns red too: a click chooses the
  // whole direction.
  EXPECT_EQ(Look(above), kRed);
  wand->SquareClicked(grid->Square(4, 3));
  // Both monsters of the left direction must be restored, not only the one that was clicked.
  EXPECT_EQ(Look(above), kDefault);
  EXPECT_EQ(Look(aboveNear), kDefault);
  wand->CancelSquareSelection();
  EXPECT_TRUE(wand->Line().empty());
}

TEST_F(SquareSelectorTest, ALineAttackProposalAimsAtTheTargetsFirstPassingSquare) {
  auto* goblin = Monster(grid, 0, 2);
  auto* hero = Hero(grid, 3, 2);
  auto* wand = Aimer<loot::LineSelector>(goblin, R"("CharacterSquareSelector")");
  auto& delivered = Listen(goblin);
  auto proposals = std::make_shared<turn::WeightedActionList>();
  // Asks for proposals as the turn logic does, with the list first, then the acting character and
  // its target.
  goblin->FireEvent("AttackAction", world::EventArgs(proposals, goblin, hero));
  ASSERT_EQ(proposals->Count(), 1);
  EXPECT_EQ(proposals->actions[0].priority, 100);
  // Running the proposal chooses the line and delivers it in one go, so no selection is left open
  // afterwards.
  EXPECT_TRUE(proposals->actions[0].execute());
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(Coords(delivered[0].squares), (Coord{{3, 2}}));
  EXPECT_EQ(Active(), nullptr);
  EXPECT_TRUE(wand->Line().empty());
}

TEST_F(SquareSelectorTest, ALineBoringProposalNeedsAPnjAndTheAggressivityDraw) {
  auto* goblin = Monster(grid, 0, 2);
  Hero(grid, 3, 2);
  Aimer<loot::LineSelector>(goblin, R"("CharacterSquareSelector")");
  // At 0 the draw has no room to pass by luck, which makes its limit testable.
  goblin->object()->getComponent<turn::PNJ>()->aggressivity = 0;
  auto ask = [&](std::vector<float> floats, std::vector<int> ints) {
    // Built anew for each question, so that draws left over from one do not reach the next.
    testsupport::ScriptedRandom random;
    random.floats.assign(floats.begin(), floats.end());
    random.ints.assign(ints.begin(), ints.end());
    auto proposals = std::make_shared<turn::WeightedActionList>();
    goblin->FireEvent("BoringAction", world::EventArgs(proposals, goblin));
    return proposals->Count() ? proposals->actions[0].priority : 0;
  };
  // The draw of 0.5 is above 0 and ends the matter, so no int needs to be supplied.
  EXPECT_EQ(ask({0.5f}, {}), 0);
  EXPECT_EQ(ask({0}, {0}), 20) << "aggressivity 0 only with a draw of exactly 0";
  // The component has to be fully gone before the last question, hence the destroyPending.
  goblin->object()->getComponent<turn::PNJ>()->destroy();
  runtime.destroyPending();
  EXPECT_EQ(ask({}, {}), 0) << "no PNJ, no proposal";
}

TEST_F(SquareSelectorTest, ARandomProposalIsWorthAHundredSharedByTheCharactersOnTheBoard) {
  auto* goblin = Monster(grid, 0, 0);
  auto* hero = Hero(grid, 3, 2);
  Monster(grid, 4, 5);
  auto* idol = Aimer<loot::RandomCharacterSquareSelector>(goblin, R"("CharacterSquareSelector")");
  auto propose = [&](const char* event) {
    auto proposals = std::make_shared<turn::WeightedActionList>();
    // The attack event names a target as its third argument; the boring one has none.
    if (std::string(event) == "AttackAction")
      goblin->FireEvent(event, world::EventArgs(proposals, goblin, hero));
    else
      goblin->FireEvent(event, world::EventArgs(proposals, goblin));
    return proposals->Count() ? proposals->actions[0].priority : 0;
  };
  // Three characters are on the board, the goblin included: 100 / 3 = 33 in whole numbers.
  EXPECT_EQ(propose("AttackAction"), 33);
  EXPECT_EQ(propose("BoringAction"), 10);
  EXPECT_TRUE(idol->SelectableSquares().empty());
  // Nothing on this board can be mown, so there is no square to draw from and the call reports
  // failure.
  idol->squareSelectorCondition.condition = loot::SquareSelectorCondition::Shared("MowSquareSelector");
  EXPECT_FALSE(idol->SquareSelection()) << "nothing to draw";
}

}  // namespace
