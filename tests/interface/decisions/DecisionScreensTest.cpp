// The loot choice, the rune upgrade and the door question in the pack's game scene, answered
// through taps as a player would.
#include <gtest/gtest.h>

#include "engine/objects/Object.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "interface/LootDetails.h"
#include "interface/LootIcon.h"
#include "interface/MenuManager.h"
#include "interface/TextInGame.h"
#include "interface/WidgetRefs.h"
#include "interface/decisions/DoorPopupMenu.h"
#include "interface/decisions/LootChoiceMenu.h"
#include "interface/decisions/RuneUpgradeMenu.h"
#include "engine/drawing/TextRenderer.h"
#include "loot/Loot.h"
#include "loot/LootManager.h"
#include "loot/Rune.h"
#include "loot/Upgradable.h"
#include "loot/carriers/DefaultLootCarrier.h"
#include "loot/carriers/ItemCarrier.h"
#include "services/Lang.h"
#include "support/PackGame.h"
#include "support/PackHudScene.h"
#include "turn/characters/Character.h"
#include "turn/characters/Hero.h"
#include "world/board/GridWorld.h"
#include "world/board/Square.h"
#include "world/portal/Exit.h"

namespace {

using interface::DoorPopupMenu;
using interface::LootChoiceMenu;
using interface::RuneUpgradeMenu;

// Starts a pack game for each test and keeps its controller and hero. The helpers read the state
// through the hero's components and answer the screens by tapping their buttons.
class DecisionScreensTest : public testsupport::PackHudScene {
 protected:
  turn::GameController* game = nullptr;
  world::InGameEntity* hero = nullptr;

  void SetUp() override {
    game = testsupport::StartPackGame(runtime, driver, 20.0);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the game and
    // the hero without checking them.
    ASSERT_NE(game, nullptr);
    hero = game->Hero();
    // Drops the sounds recorded while the game started, so Played reports only those of the test
    // itself.
    speakers.clear();
  }

  loot::WeaponCarrier& Weapons() const { return *hero->object()->getComponent<loot::WeaponCarrier>(); }
  loot::ItemCarrier& Items() const { return *hero->object()->getComponent<loot::ItemCarrier>(); }
  // The first weapon carried, or null when the hero has none.
  loot::Loot* HeldWeapon() const {
    const auto held = Weapons().Loots();
    return held.empty() ? nullptr : held.front();
  }
  // The loot is only laid on the hero's square; a test then fires the event that brings up the
  // question.
  loot::Loot* DropUnderHero(const std::string& id) const {
    return loot::LootManager::instance->DropLoot(hero->CurrentSquare(), id, false, nullptr);
  }
  int ActionPoints() const { return hero->object()->getComponent<turn::Character>()->ActionPoints(); }
  bool AnyScreen() const { return interface::MenuManager::instance->MenuOpen(); }
  bool Played(const std::string& clip) const {
    for (const auto& call : speakers.calls())
      if (call.clip == clip) return true;
    return false;
  }
  // Gives an empty title when the panel, its details or the text is missing, so a comparison with
  // a real title fails instead of crashing.
  static std::string Title(const engine::ObjectRef& panel) {
    auto* details = interface::componentOf<interface::LootDetails>(panel);
    auto* title = details ? interface::componentOf<engine::ui::Text>(details->titleText) : nullptr;
    return title ? title->text : "";
  }
  // Each screen's node carries the name of its type, so "LootChoiceMenu" and "Take" lead to
  // "Game/MenuManager/LootChoiceMenu/Menu/Take".
  bool Tap(const std::string& screen, const std::string& button) {
    return harness.tap("Game/MenuManager/" + screen + "/Menu/" + button);
  }
};

// --- loot choice

struct ChoiceCase {
  // The button pressed, whether the new loot ends up held, and whether the "Back" sound is heard,
  // which goes with keeping the old one.
  const char* button;
  bool takesNew;
  bool keepSound;
};

class LootChoiceTest : public DecisionScreensTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LootChoiceTest, TheFullWeaponSlotAsksAndTheAnswerDecides) {
  loot::Loot* old = HeldWeapon();
  ASSERT_NE(old, nullptr);
  loot::Loot* club = DropUnderHero("forest_Club");
  ASSERT_NE(club, nullptr);
  // Firing the event directly brings up the screen without the hero having to take a step.
  hero->FireEvent("DisplayLootChoice", world::EventArgs(club->object()));
  ASSERT_TRUE(LootChoiceMenu::IsOpen());
  // The animated state is what to watch on these screens: it is set while the question is open and
  // has to be released by the answer, or the hero could not play again.
  EXPECT_TRUE(hero->IsAnimated()) << "the turn waits for the answer";
  EXPECT_FALSE(game->HeroCanPlay());
  EXPECT_EQ(Title(LootChoiceMenu::instance->currentLootDetails), old->Title());
  EXPECT_EQ(Title(LootChoiceMenu::instance->newLootDetails), club->Title());

  ASSERT_TRUE(Tap("LootChoiceMenu", GetParam().button));
  EXPECT_FALSE(AnyScreen());
  EXPECT_FALSE(hero->IsAnimated());
  // Taking the club leaves the old weapon behind and keeping the old weapon leaves the club, so
  // the checks below serve both answers.
  loot::Loot* kept = GetParam().takesNew ? club : old;
  loot::Loot* left = GetParam().takesNew ? old : club;
  EXPECT_EQ(HeldWeapon(), kept);
  // The loot given up must have lost its owner as well as lie on the square; a weapon still owned
  // by the hero would be in two places at once.
  EXPECT_EQ(left->Owner(), nullptr);
  EXPECT_EQ(hero->CurrentSquare()->Loot(), left->Entity()) << "the loot not chosen lies where the hero stands";
  EXPECT_EQ(Played("Back"), GetParam().keepSound);
  EXPECT_TRUE(game->HeroCanPlay());
}

INSTANTIATE_TEST_SUITE_P(BothWays, LootChoiceTest,
                         ::testing::Values(ChoiceCase{"Take", true, false}, ChoiceCase{"Keep", false, true}));

TEST(LootChoiceRow, TallScreensNarrowTheRowsLeftMargin) {
  using engine::ui::aspectBandOf;
  EXPECT_EQ(LootChoiceMenu::RowMarginFor(aspectBandOf(0.45f), 20), 5);
  EXPECT_EQ(LootChoiceMenu::RowMarginFor(aspectBandOf(0.48f), 20), 5);
  EXPECT_EQ(LootChoiceMenu::RowMarginFor(aspectBandOf(0.49f), 20), 12);
  EXPECT_EQ(LootChoiceMenu::RowMarginFor(aspectBandOf(0.5f), 20), 12);
  EXPECT_EQ(LootChoiceMenu::RowMarginFor(aspectBandOf(0.56f), 20), 20);
}

// --- rune upgrade

struct UpgradeCase {
  // Where the rune comes from and what using it costs: nothing when found on the board, one action
  // point when taken from the items.
  bool fromItems;
  int actionPointsSpent;
};

class RuneUpgradeTest : public DecisionScreensTest, public ::testing::WithParamInterface<UpgradeCase> {
 protected:
  // A rune found under the hero, or one carried among his items and used from there.
  loot::Rune* OfferRune(bool fromItems) {
    // NewLoot makes a rune that lies on no square, ready to be put among the items, while the
    // other way leaves it under the hero.
    loot::Loot* made = fromItems ? loot::LootManager::instance->NewLoot("base_Rune") : DropUnderHero("base_Rune");
    auto* rune = made ? made->object()->getComponent<loot::Rune>() : nullptr;
    if (!rune) return nullptr;
    if (fromItems) {
      // The two events carry different things: PickUpItem the rune component itself, PickUpLoot
      // below the object it belongs to.
      hero->FireEvent("PickUpItem", world::EventArgs(rune));
      // Null when the rune did not get into the items or the screen refused to open, so the
      // caller's assertion stops the test there.
      if (!Items().Holds(rune) || !RuneUpgradeMenu::ShowForItem(*rune)) return nullptr;
    } else {
      hero->FireEvent("PickUpLoot", world::EventArgs(rune->object()));
    }
    return rune;
  }
};

TEST_P(RuneUpgradeTest, TheChosenLootGainsALevelAndTheRuneIsUsedUp) {
  loot::Loot* dagger = HeldWeapon();
  auto* levels = dagger ? dagger->getComponent<loot::Upgradable>() : nullptr;
  ASSERT_NE(levels, nullptr);
  // Level and action points are noted before the rune is offered, so whatever the offer itself
  // might cost would show in the final comparison.
  const int before = levels->CurrentLevel();
  const int points = ActionPoints();
  // A handle rather than a plain pointer, because the upgrade destroys the rune: the handle then
  // turns false, where a pointer would be left dangling.
  engine::Handle<loot::Rune> rune = OfferRune(GetParam().fromItems);
  ASSERT_TRUE(rune);
  ASSERT_TRUE(RuneUpgradeMenu::IsOpen());
  EXPECT_TRUE(hero->IsAnimated());
  ASSERT_FALSE(RuneUpgradeMenu::instance->UpgradableLoots().empty());
  EXPECT_EQ(RuneUpgradeMenu::instance->CurrentLoot(), RuneUpgradeMenu::instance->UpgradableLoots().front().get())
      << "the first loot is chosen at once";
  // Chooses the first icon explicitly, with its index 0, and makes sure it stands for the dagger;
  // the level compared after the upgrade is the dagger's.
  RuneUpgradeMenu::instance->Select(*harness.find("Game/MenuManager/RuneUpgradeMenu/Menu/Icons")->children().front()
                                         ->getComponent<interface::LootIcon>(),
                                     0);
  ASSERT_EQ(RuneUpgradeMenu::instance->CurrentLoot(), dagger);

  ASSERT_TRUE(Tap("RuneUpgradeMenu", "Upgrade"));
  EXPECT_FALSE(AnyScreen());
  EXPECT_FALSE(hero->IsAnimated());
  EXPECT_EQ(levels->CurrentLevel(), before + 1);
  EXPECT_EQ(ActionPoints(), points - GetParam().actionPointsSpent);
  EXPECT_FALSE(rune) << "the rune is gone";
  // Holds for both sources: the rune found on the board has been used up, and the one from the
  // items never lay there.
  EXPECT_EQ(hero->CurrentSquare()->Loot(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(FromTheBoardAndFromTheItems, RuneUpgradeTest,
                         ::testing::Values(UpgradeCase{false, 0}, UpgradeCase{true, 1}));

TEST_F(RuneUpgradeTest, KeepingARuneFoundOnTheBoardPutsItAmongTheItemsForNothing) {
  const int points = ActionPoints();
  // A plain pointer is enough here, since a rune that is kept is not destroyed.
  loot::Rune* rune = OfferRune(false);
  ASSERT_NE(rune, nullptr);
  const int level = HeldWeapon()->getComponent<loot::Upgradable>()->CurrentLevel();
  ASSERT_TRUE(Tap("RuneUpgradeMenu", "Keep"));
  EXPECT_FALSE(AnyScreen());
  EXPECT_FALSE(hero->IsAnimated());
  EXPECT_TRUE(Items().Holds(rune));
  EXPECT_EQ(hero->CurrentSquare()->Loot(), nullptr);
  EXPECT_EQ(HeldWeapon()->getComponent<loot::Upgradable>()->CurrentLevel(), level);
  EXPECT_EQ(ActionPoints(), points);
  EXPECT_TRUE(Played("Back"));
}

TEST_F(RuneUpgradeTest, KeepingARuneWithFullItemsLeavesItLyingAndSaysSo) {
  // Lowering the limit to the present count fills the items whatever the hero starts with, even if
  // he carries nothing.
  Items().lootsNumberMax = Items().Count();
  loot::Rune* rune = OfferRune(false);
  ASSERT_NE(rune, nullptr);
  ASSERT_TRUE(Tap("RuneUpgradeMenu", "Keep"));
  EXPECT_FALSE(hero->IsAnimated());
  EXPECT_FALSE(Items().Holds(rune));
  EXPECT_EQ(hero->CurrentSquare()->Loot(), rune->Entity());
  bool said = false;
  // Looks through the floating texts for the translated message, so the check does not depend on
  // the language; children that are not such texts are skipped.
  for (engine::Object* text : harness.find("Game/FloatingTexts")->children())
    if (auto* floating = text->getComponent<interface::TextInGame>())
      said = said || floating->Text()->text == services::Lang::Str("full_inventory");
  EXPECT_TRUE(said);
}

// For a rune already carried, keeping it is a way of backing out: the screen closes and the rune
// must still be among the items.
TEST_F(RuneUpgradeTest, KeepingARuneUsedFromTheItemsLeavesItThere) {
  loot::Rune* rune = OfferRune(true);
  ASSERT_NE(rune, nullptr);
  ASSERT_TRUE(Tap("RuneUpgradeMenu", "Keep"));
  EXPECT_FALSE(AnyScreen());
  EXPECT_FALSE(hero->IsAnimated());
  EXPECT_TRUE(Items().Holds(rune));
}

TEST_F(RuneUpgradeTest, TheHerosDeathClosesItAndReleasesHim) {
  ASSERT_NE(OfferRune(false), nullptr);
  // The event is raised by hand and the hero himself is not killed, so what is seen is the
  // screen's own answer to it: it closes and lets go of him.
  turn::Hero::OnHeroDeath.raise();
  EXPECT_FALSE(RuneUpgradeMenu::IsOpen());
  EXPECT_FALSE(hero->IsAnimated());
}

// --- door question

struct DoorCase {
  // Forcing the door moves the hero for one action point without the "Back" sound; staying costs
  // nothing and plays it.
  const char* button;
  bool goesThrough;
  int actionPointsSpent;
  bool closeSound;
};

class DoorQuestionTest : public DecisionScreensTest, public ::testing::WithParamInterface<DoorCase> {};

TEST_P(DoorQuestionTest, TheHeroForcesTheWayOrStaysWhereHeIs) {
  world::Square* start = hero->CurrentSquare();
  // Any free square other than the hero's will do if it has a square below it; the loop does not
  // stop at the first, so the last match is used.
  world::Square* beyond = nullptr;
  for (world::Square* square : game->MainGrid()->FreeSquares())
    if (square != start && square->SquareBelow()) beyond = square;
  ASSERT_NE(beyond, nullptr);
  // The exit belongs to no door of the level; together with the square beyond and the hero it is
  // all the question is given.
  auto* exit = engine::Object::create("Exit")->addComponent<world::Exit>();
  world::DoorQuestion question;
  question.exit = exit;
  question.portalSquare = beyond;
  question.actor = hero;
  // Read before the question is asked, so the difference covers both the asking and the answer.
  const int points = ActionPoints();
  ASSERT_TRUE(game->AskDoorQuestion(question)) << "a screen asks";
  ASSERT_TRUE(DoorPopupMenu::IsOpen());
  EXPECT_FALSE(game->HeroCanPlay());

  ASSERT_TRUE(Tap("DoorPopupMenu", GetParam().button));
  EXPECT_FALSE(AnyScreen());
  // Compared with the exact square on both paths, so a hero who moved to some other square fails
  // as well.
  EXPECT_EQ(hero->CurrentSquare(), GetParam().goesThrough ? beyond : start);
  EXPECT_EQ(ActionPoints(), points - GetParam().actionPointsSpent);
  EXPECT_EQ(Played("Back"), GetParam().closeSound);
}

INSTANTIATE_TEST_SUITE_P(BothWays, DoorQuestionTest,
                         ::testing::Values(DoorCase{"Force", true, 1, false}, DoorCase{"Stay", false, 0, true}));

// --- all three

class QuestionScreenTest : public DecisionScreensTest, public ::testing::WithParamInterface<const char*> {};

// The screen is opened by its type name, with no loot, rune or door behind it, because only its
// response to the key is tested.
TEST_P(QuestionScreenTest, TheBackKeyLeavesItOpen) {
  ASSERT_TRUE(interface::MenuManager::OpenByTypeName(GetParam()));
  harness.step(2);
  harness.pressBack();
  EXPECT_TRUE(AnyScreen());
  // An open screen alone would not prove enough: the one on top of the stack must still be the one
  // that was opened.
  EXPECT_EQ(interface::MenuManager::instance->stack().back()->TypeName(), GetParam());
}

// Each name serves twice, to open the screen and as the type name expected on top of the stack.
INSTANTIATE_TEST_SUITE_P(Decisions, QuestionScreenTest,
                         ::testing::Values("LootChoiceMenu", "RuneUpgradeMenu", "DoorPopupMenu"));

}  // namespace
