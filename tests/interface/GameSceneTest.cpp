// What a player sees of a run: the game scene of the pack, played headless with fixed seeds,
// and the frame it would draw.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/FrameDriver.h"
#include "engine/Runtime.h"
#include "engine/SortingLayers.h"
#include "engine/SpriteRenderer.h"
#include "interface/GameComponents.h"
#include "turn/GameController.h"
#include "turn/InterfaceHooks.h"
#include "world/GameData.h"
#include "world/board/Arrow.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace {

constexpr double kBound = 10.0;  // seconds of game time the run's start may take

class GameSceneTest : public ::testing::Test {
 protected:
  engine::RecordingAudioBackend speakers;
  engine::ScopedAudioBackend sound{speakers};
  engine::Runtime runtime;
  engine::FrameDriver driver{runtime};
  turn::GameController* game = nullptr;

  GameSceneTest() {
    interface::registerGameComponents();
    world::GameData::Reset();
    turn::InterfaceHooks::Reset();
    world::GameData::envSeed = 20261226;
    world::GameData::levelSeed = -777;
    engine::Camera::setScreenSize(540, 960);
  }
  ~GameSceneTest() override {
    world::GameData::Reset();
    engine::Camera::setScreenSize(540, 960);
  }

  // Loads the scene and plays up to the hero's first action.
  void Start() {
    runtime.requestScene("Game");
    driver.step();
    game = turn::GameController::instance();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(driver.runUntil([this] { return game->HeroCanPlay(); }, kBound, "the first hero action"));
  }

  world::Square* TopRowSquareWithArrow() const {
    for (world::Square* square : game->MainGrid()->Row(0))
      if (square->object()->getComponentInChildren<world::Arrow>()) return square;
    return nullptr;
  }
};

TEST_F(GameSceneTest, TheExitArrowsDrawBeneathEveryCharacterAndLoot) {
  Start();
  world::Square* square = TopRowSquareWithArrow();
  ASSERT_NE(square, nullptr);
  // A loot lying on a square with an arrow draws on the loot layer.
  auto* loot = engine::Object::create("test_Loot");
  loot->setParent(square->object(), false);
  loot->addComponent<engine::SpriteRenderer>()->sprite = "Heart";
  loot->getComponent<engine::SpriteRenderer>()->sortingLayerName = "Loot";

  const auto list = engine::DrawList::build(runtime);
  const int characterLayer = engine::SortingLayers::index("Character");
  const int lootLayer = engine::SortingLayers::index("Loot");
  std::size_t lastArrow = 0, firstCovering = list.size(), arrows = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto& item = list.items()[i];
    if (item.sprite == "DirectionSign") lastArrow = i, ++arrows;
    if ((item.layer == characterLayer || item.layer == lootLayer) && i < firstCovering) firstCovering = i;
  }
  ASSERT_GT(arrows, 0u);
  ASSERT_LT(firstCovering, list.size()) << "the hero at least is drawn";
  EXPECT_LT(lastArrow, firstCovering);
}

TEST_F(GameSceneTest, TheGameOverSoundPlaysOnceAtItsOwnPitch) {
  Start();
  speakers.clear();
  game->GameOver({});
  driver.step();
  const auto shots = speakers.callsOf(engine::RecordingAudioBackend::Kind::PlayOneShot);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].clip, "GameOver");
  EXPECT_FLOAT_EQ(shots[0].pitch, 1.0f);
}

}  // namespace
