/*
 * Checks that elements on a square react to the hero only once he holds the right tool. Start
 * builds the game and picks a free square beside the hero, Put fills that square, and Give hands
 * over loot. The tests first try without the tool, then with it, letting game time run before
 * reading the square's element id, since changes may take several frames. Start must come first,
 * because the other helpers rely on the pointers it sets.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/drawing/Camera.h"
#include "engine/time/FrameDriver.h"
#include "engine/sound/RecordingAudioBackend.h"
#include "engine/objects/Resources.h"
#include "engine/objects/Runtime.h"
#include "engine/objects/Template.h"
#include "interface/GameComponents.h"
#include "interface/HudHooks.h"
#include "interface/ScreenToggle.h"
#include "loot/Loot.h"
#include "loot/LootScreens.h"
#include "loot/carriers/DefaultLootCarrier.h"
#include "loot/carriers/ItemCarrier.h"
#include "support/PackGame.h"
#include "support/PackLoot.h"
#include "support/PackHudScene.h"
#include "support/TempDataFolder.h"
#include "turn/GameController.h"
#include "turn/InterfaceHooks.h"
#include "turn/SquareSelection.h"
#include "world/GameData.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace {

// The pack's tools on the pack's elements, in the game scene, as the hero uses them.
class ElementToolsPackTest : public testsupport::PackHudScene {
 protected:
  turn::GameController* game = nullptr;
  world::InGameEntity* hero = nullptr;
  world::Square* next = nullptr;

  void Start() {
    game = testsupport::StartPackGame(runtime, driver, 10.0);
    ASSERT_NE(game, nullptr);
    hero = game->Hero();
    // The last adjacent square without a character wins; if all are occupied, next stays null and
    // the assertion below fails.
    for (world::Square* square : hero->AdjacentSquares())
      if (!square->Character()) next = square;
    ASSERT_NE(next, nullptr);
  }
  // The square next to the hero holds only this element of the pack.
  world::InGameEntity* Put(const std::string& id) {
    next->ClearExceptCharacter();
    driver.step();
    EXPECT_TRUE(next->Grid()->PlaceElement(next, id));
    return next->Element();
  }
  template <class Carrier>
  loot::Loot* Give(const std::string& path) {
    return testsupport::GivePackLoot<Carrier>(hero, path);
  }
  // The dash stands for an empty square, so an id can be compared without a null check.
  std::string IdNext() const { return next->Element() ? next->Element()->Id() : std::string("-"); }
  void Settle() { driver.runFor(1.0); }
  bool Heard(const std::string& clip) const {
    for (const auto& shot : speakers.callsOf(engine::RecordingAudioBackend::Kind::PlayOneShot))
      if (shot.clip == clip) return true;
    return false;
  }
};

TEST_F(ElementToolsPackTest, TheHeroCutsATreeOnlyWithAnAxeAndLeavesAStump) {
  Start();
  Put("forest_Oak");
  EXPECT_FALSE(next->Interact(hero));
  Settle();
  EXPECT_EQ(IdNext(), "forest_Oak") << "no axe yet";
  Give<loot::WeaponCarrier>("Forest/Loots/forest_Axe");
  EXPECT_TRUE(next->Interact(hero));
  Settle();
  EXPECT_EQ(IdNext(), "forest_Stump");
}

TEST_F(ElementToolsPackTest, TheHeroCrushesARockOnlyWithAHammer) {
  Start();
  Put("forest_Rock");
  EXPECT_FALSE(next->Interact(hero)) << "no hammer yet";
  Give<loot::WeaponCarrier>("Forest/Loots/forest_Hammer");
  // Drops sounds recorded during setup and the refused attempt, so Heard can only match one played
  // from the strike onwards.
  speakers.clear();
  const engine::Vec3 start = hero->object()->worldPosition();
  EXPECT_TRUE(next->Interact(hero));
  const engine::Vec3 lunge = (next->object()->worldPosition() - start);
  float furthest = 0;
  // The lunge ends where it began, so its peak has to be sampled while the animation runs, for at
  // most 2.0 of driver time.
  driver.runUntil(
      [&] {
        const engine::Vec3 moved = hero->object()->worldPosition() - start;
        // The dot product counts only movement towards the rock: with lunge (1, 0), a hero
        // displaced by (0.6, 0.3) scores 0.6.
        furthest = std::max(furthest, moved.x * lunge.x + moved.y * lunge.y);
        return !hero->IsAnimated();
      },
      2.0);
  Settle();
  EXPECT_NE(IdNext(), "forest_Rock");
  EXPECT_GT(furthest, 0.5f) << "the hammer lunges at the rock";
  // The distance is squared, so 0.011 allows the hero to end about 0.105 units from his start.
  EXPECT_LT((hero->object()->worldPosition() - start).sqrMagnitude(), 0.011f) << "and comes back";
  EXPECT_TRUE(Heard("RockCrush"));
}

TEST_F(ElementToolsPackTest, TheHeroOpensALockedChestWithAKeyOnly) {
  Start();
  world::InGameEntity* chest = Put("base_LockedChest");
  ASSERT_NE(chest, nullptr);
  next->Interact(hero);
  Settle();
  EXPECT_EQ(IdNext(), "base_LockedChest") << "a touch does not open it";
  loot::Loot* key = Give<loot::ItemCarrier>("Base/Loots/base_Key");
  // Using the key opens a square selection, which takes the click first and then the submit.
  key->object()->getComponent<world::InGameEntity>()->FireEvent("UseItem");
  turn::SquareSelection* selection = game->SquareSelector();
  ASSERT_NE(selection, nullptr) << "the key asks which lock";
  selection->SquareClicked(next);
  selection->SubmitSquareSelection();
  Settle();
  // Unlike the tree, which leaves a stump, the opened chest leaves its square empty.
  EXPECT_EQ(IdNext(), "-");
}

}  // namespace
