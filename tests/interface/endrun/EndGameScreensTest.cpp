// The defeat and victory screens of the pack's game scene, filled from a run.
#include <gtest/gtest.h>

#include "engine/drawing/Camera.h"
#include "engine/platform/RecordingAdsService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interface/WidgetRefs.h"
#include "interface/endrun/EndGameDefeatMenu.h"
#include "interface/endrun/EndGameRewardedAdButton.h"
#include "interface/endrun/EndGameVictoryMenu.h"
#include "services/save/SaveHelper.h"
#include "support/PackGame.h"
#include "support/PackHudScene.h"
#include "turn/characters/Hero.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace {

using engine::ShowResult;
using interface::EndGameDefeatMenu;
using interface::EndGameVictoryMenu;
using services::SaveHelper;

// Every test calls Start before it touches game, hero or the helpers that read them. The tests
// that loop over cases call it again for each one, which replaces both pointers, so nothing taken
// from an earlier run may be carried past a Start.
class EndGameScreens : public testsupport::PackHudScene {
 protected:
  // A fatal assertion only returns from the function it stands in. Callers therefore wrap this
  // call in ASSERT_NO_FATAL_FAILURE, or they would go on with a null game.
  void Start() {
    game = testsupport::StartPackGame(runtime, driver, 10.0);
    ASSERT_NE(game, nullptr);
    hero = game->Hero();
  }
  // The first board occupant other than the hero that `slot` reads.
  template <class Slot>
  world::InGameEntity* FirstOnBoard(Slot slot) const {
    // `slot` is a pointer to a getter of Square, such as &Square::Character, so one search serves
    // every kind of occupant. The hero is passed over, so a killer found here is never the hero
    // himself.
    for (world::Square* square : game->MainGrid()->Squares())
      if (world::InGameEntity* found = (square->*slot)(); found && found != hero) return found;
    // Callers must check for null, which means that no square holds such an occupant.
    return nullptr;
  }
  // Every square but the hero's and the spared killer's holds nothing.
  void ExpectStripped(const world::InGameEntity* spared) const {
    // Call it after the screen has been shown and a frame has run. With a null `spared` the hero's
    // square is the only one excused.
    for (world::Square* square : game->MainGrid()->Squares()) {
      if (square->Character() == hero) continue;
      // Each slot is looked at separately, and the check is not fatal, so one run lists everything
      // left behind.
      for (world::InGameEntity* occupant : {square->Element(), square->Character(), square->Loot(), square->Surface(),
                                            square->Depositable()}) {
        // An occupant whose destruction has been requested counts as gone, even while its square
        // still returns it.
        if (!occupant || occupant->object()->destroyRequested()) continue;
        // The excuse goes by square and not by occupant: whatever shares the killer's square
        // passes too, whether the killer stands there as a character or as an element.
        const bool killersSquare = spared && (square->Character() == spared || square->Element() == spared);
        EXPECT_TRUE(killersSquare) << occupant->Id() << " is left on the board";
      }
    }
  }
  // A widget without a Text reads as empty, so a comparison with the expected words fails instead
  // of following a null pointer.
  static std::string TextOf(const engine::ObjectRef& ref) {
    auto* text = interface::componentOf<engine::ui::Text>(ref);
    return text ? text->text : "";
  }

  // Shows a video only as far as a test tells it to: the placement has to be made ready, and the
  // video stays waiting until answerVideo gives its result.
  engine::RecordingAdsService ads;
  turn::GameController* game = nullptr;
  world::InGameEntity* hero = nullptr;
};

TEST_F(EndGameScreens, TheDefeatBoardKeepsTheHeroAndTheKillersSquareWhateverTheKillerIs) {
  struct Case {
    const char* name;
    world::InGameEntity* (world::Square::*slot)() const;
  } cases[] = {{"a character", &world::Square::Character}, {"an element", &world::Square::Element}};
  // The same steps run for both kinds of killer. The getter picks the figure and, further down,
  // decides whether the element checks apply.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(Start());
    world::InGameEntity* killerFigure = FirstOnBoard(c.slot);
    ASSERT_NE(killerFigure, nullptr);
    world::Square* killersSquare = killerFigure->CurrentSquares().front();
    // Read before the screen opens, since opening it strips the board. In the character case this
    // may be null, and it is then left unused.
    world::InGameEntity* elementThere = killersSquare->Element();
    world::EntitySimpleStruct killer(killerFigure, {});
    EndGameDefeatMenu::Show(killer);
    driver.step();
    ASSERT_TRUE(EndGameDefeatMenu::IsOpen());
    EXPECT_FALSE(game->IsHeroTurn());
    ExpectStripped(killerFigure);
    EXPECT_TRUE(killerFigure->object()->activeSelf());
    // The exact comparison needs the scale to be set outright to 0.6f; a value reached by adding
    // up small steps could miss it.
    EXPECT_EQ(killerFigure->object()->localScale.x, 0.6f);
    // A killer with a figure needs no icon. The poison case below is the opposite: no figure, and
    // the mark is shown.
    EXPECT_FALSE(EndGameDefeatMenu::instance->questionMark.get()->activeSelf());
    if (c.slot == &world::Square::Element) {
      EXPECT_EQ(killersSquare->Element(), elementThere);
      EXPECT_FALSE(elementThere->object()->destroyRequested()) << "the killing element's square is untouched";
    }
  }
}

TEST_F(EndGameScreens, ADefeatByPoisonShowsItsIconAndSumsTheRunUp) {
  ASSERT_NO_FATAL_FAILURE(Start());
  // Poison has no figure on the board, only a name. The struct is kept in a variable because its
  // image is compared with the screen's icon afterwards.
  world::EntitySimpleStruct killer(nullptr, {"Poison"});
  EndGameDefeatMenu::Show(killer);
  driver.step();
  EndGameDefeatMenu* screen = EndGameDefeatMenu::instance;
  ASSERT_NE(screen, nullptr);
  ExpectStripped(nullptr);
  engine::Object* mark = screen->questionMark.get();
  EXPECT_TRUE(mark->activeSelf());
  ASSERT_TRUE(killer.image.has_value());
  // The question mark's object doubles as the icon holder: its sprite is replaced by the killer's
  // image.
  EXPECT_EQ(mark->getComponent<engine::ui::Image>()->sprite, *killer.image);
  EXPECT_EQ(TextOf(screen->defeatedBossText), "0 BOSS DEFEATED");
  // The expected score is asked of the hero, so the test holds whatever the run's start is worth.
  EXPECT_EQ(TextOf(screen->score), std::to_string(hero->object()->getComponent<turn::Hero>()->GetScore()));
  EXPECT_EQ(TextOf(screen->diamondsText), "You found 0<sprite index=0>");
  EXPECT_EQ(screen->videoWatchedValue, 5) << "stage 1 gives exactly 5";
  auto* video = interface::componentOf<interface::EndGameRewardedAdButton>(screen->endGameRewardedAdButton);
  EXPECT_EQ(video->Label(), "<sprite index=0>+5");
  EXPECT_GT(screen->inventory.get()->children().size(), 0u) << "the hero's loot";
}

TEST_F(EndGameScreens, TheVictoryAddsTheAwardChestAndClearsEveryoneButTheHero) {
  ASSERT_NO_FATAL_FAILURE(Start());
  // Set after Start and before Show, which pays the chest into the save: a balance of 40 would
  // become 47.
  world::GameData::diamondsInAwardChest = 7;
  const int before = SaveHelper::Diamonds();
  EndGameVictoryMenu::Show();
  driver.step();
  EndGameVictoryMenu* screen = EndGameVictoryMenu::instance;
  ASSERT_NE(screen, nullptr);
  ExpectStripped(nullptr);
  EXPECT_EQ(SaveHelper::Diamonds(), before + 7);
  // The run's own diamonds and the chest's are reported apart, 0 and 7, and not as one sum.
  EXPECT_EQ(TextOf(screen->diamondsText), "You found 0<sprite index=0> +7<sprite index=0> in the boss chest");
  EXPECT_GE(screen->videoWatchedValue, 10);
  EXPECT_LE(screen->videoWatchedValue, 25);
  // Together with the two bounds above, this leaves 10, 15, 20 and 25 as the only accepted
  // bonuses.
  EXPECT_EQ(screen->videoWatchedValue % 5, 0);
}

// The figures stand in their boxes of the screen as the camera shows them, not over its texts.
TEST_F(EndGameScreens, TheHeroAndTheKillerStandInTheirBoxes) {
  ASSERT_NO_FATAL_FAILURE(Start());
  world::InGameEntity* killerFigure = FirstOnBoard(&world::Square::Character);
  ASSERT_NE(killerFigure, nullptr);
  EndGameDefeatMenu::Show(world::EntitySimpleStruct(killerFigure, {}));
  driver.step();
  EndGameDefeatMenu* screen = EndGameDefeatMenu::instance;
  ASSERT_NE(screen, nullptr);
  // A figure stands in the world and its box belongs to a canvas, so both are brought to screen
  // pixels before they are compared.
  auto pixelsOf = [](const engine::Object& object) {
    engine::ui::UiRect rect = engine::ui::RectTransform::rectOf(object);
    const engine::ui::Canvas* canvas = engine::ui::Canvas::of(object);
    return std::pair{canvas->toPixels(rect.min), canvas->toPixels(rect.max)};
  };
  for (auto [figure, place] : {std::pair{hero, screen->heroSpritePosition.get()},
                               std::pair{killerFigure, screen->killerSpritePosition.get()}}) {
    ASSERT_NE(place, nullptr);
    const auto [corner, otherCorner] = pixelsOf(*place);
    const engine::Vec2 at = engine::Camera::main()->worldToScreen(figure->object()->worldPosition());
    // The figure belongs at the box's middle, within a pixel: corners at 100 and 140 put it at
    // 120, and 119 to 121 pass. Taking the mean also makes the order of the two corners
    // irrelevant.
    EXPECT_NEAR(at.x, (corner.x + otherCorner.x) / 2, 1) << figure->Id();
    EXPECT_NEAR(at.y, (corner.y + otherCorner.y) / 2, 1) << figure->Id();
  }
}

// The screens leave for the home screen by their home button.
TEST_F(EndGameScreens, TheHomeButtonGoesBackHome) {
  ASSERT_NO_FATAL_FAILURE(Start());
  EndGameVictoryMenu::Show();
  driver.step();
  ASSERT_TRUE(EndGameVictoryMenu::IsOpen());
  ASSERT_TRUE(harness.tap("Game/MenuManager/EndGameVictoryMenu/Menu/Home"));
  // The scene changes some frames after the tap. The loop stops as soon as home is there and gives
  // up after ten frames.
  for (int frame = 0; frame < 10 && runtime.sceneName() != "Home"; ++frame) runtime.step(1.0 / 60);
  EXPECT_EQ(runtime.sceneName(), "Home");
}

// One attempt per screen; a finished video's bonus comes once, even after the screen went.
TEST_F(EndGameScreens, TheBonusVideoGivesItsBonusOnceAndNeverLosesIt) {
  for (bool screenGoneFirst : {false, true}) {
    SCOPED_TRACE(screenGoneFirst);
    ASSERT_NO_FATAL_FAILURE(Start());
    EndGameDefeatMenu::Show(world::EntitySimpleStruct{});
    // The placement becomes ready only after the screen is open, so the button has to notice it
    // during the next two frames.
    ads.readyPlacements = {"endgamediamonds"};
    driver.step(2);
    EndGameDefeatMenu* screen = EndGameDefeatMenu::instance;
    auto* video = interface::componentOf<interface::EndGameRewardedAdButton>(screen->endGameRewardedAdButton);
    auto* button = video->object()->getComponent<engine::ui::Button>();
    ASSERT_TRUE(button->interactable);
    const int before = SaveHelper::Diamonds();
    button->click();
    // The second press goes straight to the component, past the button's own interactable state,
    // so it is the component that must refuse another attempt.
    video->Press();
    EXPECT_EQ(ads.videosWaiting(), 1u) << "one attempt";
    if (screenGoneFirst) {
      // Once the scene is replaced, `screen`, `video` and `button` belong to the old one and must
      // not be followed, hence the guard around the last checks.
      runtime.requestScene("Game");
      driver.step();
    }
    ads.answerVideo(ShowResult::Finished);
    driver.runFor(0.2);
    // The five diamonds are due in both passes, so the payment may not depend on the screen still
    // being there.
    EXPECT_EQ(SaveHelper::Diamonds(), before + 5);
    if (!screenGoneFirst) {
      EXPECT_EQ(video->Label(), "<sprite index=0>+5!");
      driver.step(2);
      EXPECT_FALSE(button->interactable) << "the button does nothing more";
    }
  }
}

}  // namespace
