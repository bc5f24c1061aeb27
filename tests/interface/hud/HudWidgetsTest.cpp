// The heads-up display's widgets in the pack's game scene: the bars, the action points, the
// counters, the texts filled once and the banner.
#include <gtest/gtest.h>

#include "engine/objects/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/hud/ActionPointsSweep.h"
#include "interface/hud/Banner.h"
#include "interface/hud/PointsBar.h"
#include "loot/carriers/ItemCarrier.h"
#include "loot/carriers/SpellCarrier.h"
#include "support/PackGame.h"
#include "support/PackHudScene.h"
#include "turn/characters/Character.h"
#include "turn/characters/Hero.h"
#include "world/board/InGameEntity.h"
#include "world/health/IsAlive.h"

namespace {

using interface::Banner;

class HudWidgetsTest : public testsupport::PackHudScene {
 protected:
  // The assertions end the set-up at the first null, since everything below uses the game and the
  // hero without asking.
  void SetUp() override {
    game = testsupport::StartPackGame(runtime, driver, 10.0);
    ASSERT_NE(game, nullptr);
    hero = game->HeroCharacter();
    ASSERT_NE(hero, nullptr);
  }
  // A missing node or label gives a marker with its path, so a failed comparison says which text
  // was not found.
  std::string TextOf(const std::string& path) const {
    engine::Object* node = harness.find("Game/HUD/" + path);
    auto* label = node ? node->getComponent<engine::ui::Text>() : nullptr;
    return label ? label->text : "<no text at " + path + ">";
  }
  // A real fill lies between 0 and 1, so -1 can only mean that the image is missing.
  float FillOf(const std::string& path) const {
    engine::Object* node = harness.find("Game/HUD/" + path);
    auto* image = node ? node->getComponent<engine::ui::Image>() : nullptr;
    return image ? image->fillAmount : -1;
  }
  // Which of the five triangles of the display show, as "11100".
  std::string Triangles() const {
    std::string shown;
    for (int i = 0; i < 5; ++i) {
      engine::Object* point = harness.find("Game/HUD/TopBar/ActionPoints/Point" + std::to_string(i));
      auto* image = point ? point->getComponent<engine::ui::Image>() : nullptr;
      // A triangle counts as lit by its alpha, not by whether its object is active. The
      // conditional covers the whole test, so a missing image reads as '0'.
      shown += image && image->color.a > 0 ? '1' : '0';
    }
    return shown;
  }
  // Sets the hero's points to `points` through the rules, which tell the display.
  void SetPoints(int points) { hero->UseActionPoints(hero->ActionPoints() - points); }
  // Adds a half before cutting to whole frames, so a product such as 0.15 * 60 that lands just
  // under 9 still gives nine.
  void StepSeconds(double seconds) { driver.step(static_cast<int>(seconds * 60 + 0.5)); }

  turn::GameController* game = nullptr;
  turn::Character* hero = nullptr;
};

TEST(PointsBarFill, IsTheShareOfTheMaximumAndEmptyWithoutOne) {
  struct Case {
    int points, maximum;
    float fill;
  };
  // Covers the ends as well as the middle: 15 of 12 is held at 1, -2 of 12 at 0, and a maximum of
  // 0 gives an empty bar instead of a division by zero.
  for (const Case& c : {Case{12, 12, 1}, Case{3, 12, 0.25f}, Case{0, 12, 0}, Case{0, 0, 0}, Case{5, 0, 0},
                        Case{15, 12, 1}, Case{-2, 12, 0}})
    EXPECT_FLOAT_EQ(interface::PointsBar::Fill(c.points, c.maximum), c.fill) << c.points << "/" << c.maximum;
}

TEST_F(HudWidgetsTest, TheBarsShowTheHerosPointsAsTextAndFill) {
  auto* health = hero->object()->getComponent<world::IsAlive>();
  ASSERT_NE(health, nullptr);
  // The hero has not been hurt yet, so his present points are also his maximum.
  const std::string full = std::to_string(health->healthPoints) + "/" + std::to_string(health->healthPoints);
  EXPECT_EQ(TextOf("TopBar/HealthBar/Text"), full) << "his health is shown from the start";
  EXPECT_FLOAT_EQ(FillOf("TopBar/HealthBar/Fill"), 1);
  // Raised by hand with made-up numbers, so the bar is tested apart from the rules; the hero's own
  // health does not change.
  turn::Hero::OnHealthPointsChange.raise(3, 12);
  EXPECT_EQ(TextOf("TopBar/HealthBar/Text"), "3/12");
  EXPECT_FLOAT_EQ(FillOf("TopBar/HealthBar/Fill"), 0.25f);
  turn::Hero::OnManaChange.raise(1, 4);
  EXPECT_EQ(TextOf("TopBar/ManaBar/Text"), "1/4");
  EXPECT_FLOAT_EQ(FillOf("TopBar/ManaBar/Fill"), 0.25f);
  turn::Hero::OnManaChange.raise(0, 0);
  EXPECT_EQ(TextOf("TopBar/ManaBar/Text"), "0/0");
  EXPECT_FLOAT_EQ(FillOf("TopBar/ManaBar/Fill"), 0) << "a hero without mana has an empty bar";
}

TEST_F(HudWidgetsTest, OneTriangleShowsPerActionPointAndMorePointsThanTrianglesLightThemAll) {
  // The list goes up, past the five triangles, and then down from 7 to 2, so switching off is
  // covered after all were lit. The steps share one scene, each starting from the triangles the
  // last one left.
  for (const auto& [points, shown] : std::vector<std::pair<int, std::string>>{
           {0, "00000"}, {1, "10000"}, {2, "11000"}, {3, "11100"}, {4, "11110"}, {5, "11111"}, {7, "11111"}, {2, "11000"}}) {
    SetPoints(points);
    // Long enough for the sweep to run to its end, so only the final state is compared.
    StepSeconds(1);
    EXPECT_EQ(Triangles(), shown) << points << " points";
  }
}

TEST_F(HudWidgetsTest, TrianglesSwitchOffOneAfterAnotherAndANewChangeRestartsTheSweep) {
  SetPoints(5);
  StepSeconds(1);
  ASSERT_EQ(Triangles(), "11111");
  SetPoints(3);  // the triangles 3 and 4 go off 0.45 s and 0.6 s after the change
  // The waits add up to 0.40, 0.50 and 0.65 s, one before both switches, one between them and one
  // after. The middle one reads "11101" because the lower triangle goes first.
  StepSeconds(0.40);
  EXPECT_EQ(Triangles(), "11111");
  StepSeconds(0.10);
  EXPECT_EQ(Triangles(), "11101");
  StepSeconds(0.15);
  EXPECT_EQ(Triangles(), "11100");

  SetPoints(5);
  // Only a part of the way into lighting up, so the change to 1 arrives while a sweep is still
  // running.
  StepSeconds(0.1);
  SetPoints(1);  // replaces the sweep that was lighting them again, with the newer points
  StepSeconds(1);
  EXPECT_EQ(Triangles(), "10000");
}

TEST_F(HudWidgetsTest, TheItemAndSpellCountersCountTheHerosCarriersAndReadZeroWithoutThem) {
  turn::Hero::OnActionStart.raise();
  EXPECT_EQ(TextOf("Powers/Inventory/Text"), "0");
  auto* items = hero->object()->getComponent<loot::ItemCarrier>();
  auto* spells = hero->object()->getComponent<loot::SpellCarrier>();
  ASSERT_NE(items, nullptr);
  ASSERT_NE(spells, nullptr);
  items->destroy();
  spells->destroy();
  // Lets the destruction of both carriers take effect before the counters look for them.
  driver.step();
  // The spells button shows only with two spells or more; its counter is right from the moment it shows.
  harness.find("Game/HUD/Powers/Spells")->setActive(true);
  EXPECT_EQ(TextOf("Powers/Spells/Text"), "0");
  // The counters are refreshed by the hero's events, so one has to be raised after the carriers
  // are gone.
  turn::Hero::OnTurnEnd.raise();
  EXPECT_EQ(TextOf("Powers/Inventory/Text"), "0") << "a hero without an item carrier carries no item";
  EXPECT_EQ(TextOf("Powers/Spells/Text"), "0");
}

TEST_F(HudWidgetsTest, TextsFilledOnceShowTheRunsSeedsAndTheVersion) {
  EXPECT_EQ(TextOf("TopBar/Seed"), "20261226, -777");
  // rfind from position 0 compared with 0 is a test for the beginning of the text; the number
  // behind it is left open.
  EXPECT_EQ(TextOf("TopBar/Version").rfind("Upward\nVersion ", 0), 0u) << TextOf("TopBar/Version");
}

TEST_F(HudWidgetsTest, WithoutTheMoneyBoxTheCoinCounterIsNeverShown) {
  engine::Object* coins = harness.find("Game/HUD/TopBar/Coins");
  ASSERT_NE(coins, nullptr);
  EXPECT_FALSE(coins->activeInHierarchy());
  turn::Hero::OnCoinsUpdate.raise();
  // The event reaches a hidden counter and must leave its text empty. The label itself exists, or
  // TextOf would return its marker.
  EXPECT_EQ(TextOf("TopBar/Coins"), "");
}

TEST_F(HudWidgetsTest, BannerMessagesShowOneAfterAnotherInTheirOrderSlidingInAndOut) {
  Banner* banner = Banner::instance;
  ASSERT_NE(banner, nullptr);
  auto* place = harness.find("Game/HUD/Banner")->getComponent<engine::ui::RectTransform>();
  // Kept before the first message, as the banner moves this same node and has to return to it.
  const engine::Vec2 rest = place->anchoredPosition;
  auto* background = harness.find("Game/HUD/Banner/Image")->getComponent<engine::ui::Image>();
  EXPECT_FALSE(background->enabled()) << "hidden until a message comes";

  // All three are queued in one frame; the second has no description and must still take its turn.
  banner->Display("Sword", "A sharp one");
  banner->Display("Shield", "");
  banner->Display("Potion", "Heals");
  driver.step();
  EXPECT_EQ(TextOf("Banner/Title"), "Sword");
  EXPECT_EQ(TextOf("Banner/Description"), "A sharp one");
  EXPECT_TRUE(background->enabled());
  EXPECT_LT(place->anchoredPosition.x, rest.x) << "it comes in from the left";
  StepSeconds(0.5);
  EXPECT_NEAR(place->anchoredPosition.x, rest.x, 1e-3);
  // About 2.5 s after the first message began, so it is on its way out but still holds its title.
  StepSeconds(1.75 + 0.25);
  EXPECT_GT(place->anchoredPosition.x, rest.x + 100) << "it leaves to the right";
  EXPECT_EQ(TextOf("Banner/Title"), "Sword");
  StepSeconds(0.3);
  EXPECT_EQ(TextOf("Banner/Title"), "Shield") << "the next one follows about 2.75 s after the first";
  // One full turn later the second message has made way for the third.
  StepSeconds(2.75);
  EXPECT_EQ(TextOf("Banner/Title"), "Potion");
  StepSeconds(3);
  EXPECT_FALSE(banner->MessageIsDisplayed());
  EXPECT_FALSE(background->enabled());
  // Compared exactly, not nearly: the banner has to be put back on its place, as small leftovers
  // would add up over many messages.
  EXPECT_EQ(place->anchoredPosition, rest) << "back at its place, hidden";
}

}  // namespace
