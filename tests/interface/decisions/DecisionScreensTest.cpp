// The loot decision screens in the pack's game scene, answered through taps as a player would.
#include <gtest/gtest.h>

#include "engine/objects/Object.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "interface/LootDetails.h"
#include "interface/MenuManager.h"
#include "interface/WidgetRefs.h"
#include "interface/decisions/LootChoiceMenu.h"
#include "loot/Loot.h"
#include "loot/LootManager.h"
#include "loot/carriers/DefaultLootCarrier.h"
#include "support/PackGame.h"
#include "support/PackHudScene.h"
#include "turn/characters/Character.h"
#include "world/board/GridWorld.h"
#include "world/board/Square.h"

namespace {

using interface::LootChoiceMenu;

class DecisionScreensTest : public testsupport::PackHudScene {
 protected:
  turn::GameController* game = nullptr;
  world::InGameEntity* hero = nullptr;

  void SetUp() override {
    game = testsupport::StartPackGame(runtime, driver, 20.0);
    ASSERT_NE(game, nullptr);
    hero = game->Hero();
    speakers.clear();
  }

  loot::WeaponCarrier& Weapons() const { return *hero->object()->getComponent<loot::WeaponCarrier>(); }
  loot::Loot* HeldWeapon() const {
    const auto held = Weapons().Loots();
    return held.empty() ? nullptr : held.front();
  }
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
  static std::string Title(const engine::ObjectRef& panel) {
    auto* details = interface::componentOf<interface::LootDetails>(panel);
    auto* title = details ? interface::componentOf<engine::ui::Text>(details->titleText) : nullptr;
    return title ? title->text : "";
  }
  bool Tap(const std::string& screen, const std::string& button) {
    return harness.tap("Game/MenuManager/" + screen + "/Menu/" + button);
  }
};

// --- loot choice

struct ChoiceCase {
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
  hero->FireEvent("DisplayLootChoice", world::EventArgs(club->object()));
  ASSERT_TRUE(LootChoiceMenu::IsOpen());
  EXPECT_TRUE(hero->IsAnimated()) << "the turn waits for the answer";
  EXPECT_FALSE(game->HeroCanPlay());
  EXPECT_EQ(Title(LootChoiceMenu::instance->currentLootDetails), old->Title());
  EXPECT_EQ(Title(LootChoiceMenu::instance->newLootDetails), club->Title());

  ASSERT_TRUE(Tap("LootChoiceMenu", GetParam().button));
  EXPECT_FALSE(AnyScreen());
  EXPECT_FALSE(hero->IsAnimated());
  loot::Loot* kept = GetParam().takesNew ? club : old;
  loot::Loot* left = GetParam().takesNew ? old : club;
  EXPECT_EQ(HeldWeapon(), kept);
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

// --- every question screen

class QuestionScreenTest : public DecisionScreensTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(QuestionScreenTest, TheBackKeyLeavesItOpen) {
  ASSERT_TRUE(interface::MenuManager::OpenByTypeName(GetParam()));
  harness.step(2);
  harness.pressBack();
  EXPECT_TRUE(AnyScreen());
  EXPECT_EQ(interface::MenuManager::instance->stack().back()->TypeName(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Decisions, QuestionScreenTest,
                         ::testing::Values("LootChoiceMenu"));

}  // namespace
