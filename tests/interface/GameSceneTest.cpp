// What a player sees of a run: the game scene of the pack, played headless with fixed seeds,
// and the frame it would draw.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/drawing/Camera.h"
#include "engine/drawing/DrawList.h"
#include "engine/sound/RecordingAudioBackend.h"
#include "engine/time/FrameDriver.h"
#include "engine/objects/Runtime.h"
#include "engine/drawing/SortingLayers.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/drawing/TextRenderer.h"
#include "services/Lang.h"
#include "support/PackGame.h"
#include "support/TempDataFolder.h"
#include "interface/GameComponents.h"
#include "interface/SpeechBubble.h"
#include "turn/GameController.h"
#include "turn/characters/Character.h"
#include "turn/characters/CharactersManager.h"
#include "turn/characters/Speaker.h"
#include "turn/InterfaceHooks.h"
#include "world/GameData.h"
#include "world/board/Arrow.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/registry/AnimatedPrefabManager.h"
#include "world/registry/SpeechBubbleManager.h"
#include "world/storm/Storm.h"

namespace {

constexpr double kBound = 10.0;  // seconds of game time the run's start may take

// Plays the real scene with recorded sound. The members are destroyed in reverse order, so the
// driver and the runtime go first, while the sound backend and the data folder they may use still
// exist.
class GameSceneTest : public ::testing::Test {
 protected:
  testsupport::TempDataFolder folder;  // no prompt seen yet
  engine::RecordingAudioBackend speakers;
  // Refers to speakers, so it must be declared after it.
  engine::ScopedAudioBackend sound{speakers};
  engine::Runtime runtime;
  engine::FrameDriver driver{runtime};
  turn::GameController* game = nullptr;

  // The resets come before the seeds, so that they cannot overwrite them. Seeds, hooks and screen
  // size are static and outlive a test, which is why each test sets them again.
  GameSceneTest() {
    interface::registerGameComponents();
    world::GameData::Reset();
    turn::InterfaceHooks::Reset();
    world::GameData::envSeed = 20261226;
    world::GameData::levelSeed = -777;
    engine::Camera::setScreenSize(540, 960);
  }
  // Runs before the members are destroyed, so the runtime still exists while the static data is
  // reset.
  ~GameSceneTest() override {
    world::GameData::Reset();
    engine::Camera::setScreenSize(540, 960);
  }

  // Loads the scene and plays up to the hero's first action.
  void Start() {
    // ASSERT_NE returns from this helper only, not from the test that called it.
    game = testsupport::StartPackGame(runtime, driver, kBound);
    ASSERT_NE(game, nullptr);
  }

  // The path starts below the root named Game, so it is "Storm/Clouds" and not
  // "Game/Storm/Clouds". The roots are searched at each call, so the lookup also works after a
  // second scene has replaced the first; pointers kept from before do not.
  engine::Object* SceneObject(const std::string& path) const {
    for (engine::Object* root : runtime.roots())
      if (root->name == "Game") return root->findByPath(path);
    return nullptr;
  }

  // The hero's action-point pictures that show.
  int PointsShown() const {
    engine::Object* indicator = game->Hero()->object()->findChild("ActionPoints");
    // -1 tells a missing indicator from one that shows no points, which gives 0.
    if (!indicator) return -1;
    int shown = 0;
    for (auto* picture : indicator->getComponentsInChildren<engine::SpriteRenderer>())
      if (picture->visible && picture->color.a > 0) ++shown;
    return shown;
  }

  // Row 0 is the top row. Gives the first square there with an arrow somewhere below its object,
  // or null if none has one.
  world::Square* TopRowSquareWithArrow() const {
    for (world::Square* square : game->MainGrid()->Row(0))
      if (square->object()->getComponentInChildren<world::Arrow>()) return square;
    return nullptr;
  }
};

// An item's index in the draw list is its place in the drawing order, so the last arrow must come
// before the first character or loot. With arrows at 4 and 6 and the first character at 9, the
// test passes because 6 < 9.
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
  // firstCovering starts at list.size(), which means none found. lastArrow cannot do the same with
  // 0, a valid index, so the arrows are counted as well.
  std::size_t lastArrow = 0, firstCovering = list.size(), arrows = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto& item = list.items()[i];
    // Arrows are recognised by their sprite, the things that cover them by their sorting layer.
    if (item.sprite == "DirectionSign") lastArrow = i, ++arrows;
    if ((item.layer == characterLayer || item.layer == lootLayer) && i < firstCovering) firstCovering = i;
  }
  ASSERT_GT(arrows, 0u);
  ASSERT_LT(firstCovering, list.size()) << "the hero at least is drawn";
  EXPECT_LT(lastArrow, firstCovering);
}

TEST_F(GameSceneTest, TheHeroShowsHisActionPointsOneAfterTheOther) {
  Start();
  auto* points = game->Hero()->object()->getComponent<turn::Character>();
  ASSERT_EQ(points->ActionPoints(), 3);
  // Gives the pictures time to catch up with the points.
  driver.runFor(1);
  EXPECT_EQ(PointsShown(), 3);
  // The points drop from 3 to 1 at once, the pictures only with time: 3 right after the call, 2
  // after 0.2 s, 1 after 0.4 s.
  points->UseActionPoints(2);
  EXPECT_EQ(PointsShown(), 3) << "the pictures switch one after another";
  driver.runFor(0.2);
  EXPECT_EQ(PointsShown(), 2);
  driver.runFor(0.2);
  EXPECT_EQ(PointsShown(), 1);
  // One point is left and 9 are gained, yet five pictures show. The test checks the pictures only,
  // not the points behind them.
  points->GainActionPoints(9);
  driver.runFor(1);
  EXPECT_EQ(PointsShown(), 5);
}

TEST_F(GameSceneTest, TheMovePromptShowsASecondAfterTheRunStartsAndOnlyOnce) {
  Start();
  engine::Object* prompt = SceneObject("Tutorials/Move");
  ASSERT_NE(prompt, nullptr);
  EXPECT_FALSE(prompt->activeInHierarchy());
  // The prompt waits a second; the extra 0.1 s keeps the check clear of that boundary.
  driver.runFor(1.1);
  EXPECT_TRUE(prompt->activeInHierarchy());
  EXPECT_EQ(prompt->findChild("Line1")->getComponent<engine::TextRenderer>()->text, services::Lang::Str("tutorial_move"));
  // A handle turns false once its object is destroyed, whereas the plain pointer would dangle and
  // must not be used after the next wait.
  engine::Handle<engine::Object> shown(prompt);
  driver.runFor(7);
  EXPECT_FALSE(shown) << "gone 7 s after it showed";

  // The data folder is the same for both runs, so what the first one stored about the prompt is
  // still there in the second.
  runtime.requestScene("Game");  // the next run
  Start();
  driver.runFor(1.1);
  // The new scene has its own prompt object. It must exist and stay inactive, so a missing object
  // cannot pass for a prompt that was not shown.
  ASSERT_NE(SceneObject("Tutorials/Move"), nullptr);
  EXPECT_FALSE(SceneObject("Tutorials/Move")->activeInHierarchy());
}

TEST_F(GameSceneTest, AThinkBubbleShowsOverACharacterWithThePortraitAndTheCrossThenGoes) {
  Start();
  ASSERT_NE(world::AnimatedPrefabManager::instance, nullptr);
  auto* bubbles = world::SpeechBubbleManager::instance;
  ASSERT_NE(bubbles, nullptr);
  world::InGameEntity* speaker = nullptr;
  // The loop has no early exit, so the last character with a Speaker is the one used. Empty
  // entries are skipped.
  for (const auto& character : turn::CharactersManager::instance->IACharacters())
    if (character && character->object()->getComponent<turn::Speaker>()) speaker = character.get();
  ASSERT_NE(speaker, nullptr) << "the stage has a character that can speak";

  // Held through a handle, because the test asks at the end whether the bubble still exists.
  engine::Handle<engine::Object> bubble(bubbles->DisplayThinkBubble(speaker, {1, 1, 1, 1}, "forest_Goblin", "Cross"));
  ASSERT_TRUE(bubble);
  EXPECT_EQ(bubble->parent(), speaker->object());
  // Paths start at the bubble, so this may only be called while the bubble lives.
  auto sprite = [&](const std::string& path) { return bubble->findByPath(path)->getComponent<engine::SpriteRenderer>(); };
  EXPECT_EQ(sprite("Balloon")->sprite, "ThinkBubble");
  EXPECT_EQ(sprite("Balloon/Icon")->sprite, "forest_Goblin");
  EXPECT_EQ(sprite("Balloon/TopIcon")->sprite, "Cross");
  // Column indices start at 0. On a board of 5 columns, index 1 gives 2 > 2, not mirrored, and
  // index 2 gives 3 > 2, mirrored: the middle column counts as the right half.
  const bool rightHalf = speaker->CurrentSquare()->ColumnIndex() + 1 > game->MainGrid()->Cols() / 2;
  EXPECT_EQ(bubble->localScale.x < 0, rightHalf) << "mirrored over the right half of the board";
  driver.runFor(3);
  EXPECT_FALSE(bubble) << "a thought passes";
}

TEST_F(GameSceneTest, TheGameOverSoundPlaysOnceAtItsOwnPitch) {
  Start();
  // Drops the sounds of the run's start, so that only those of the game over are counted.
  speakers.clear();
  game->GameOver({});
  driver.step();
  // Only one-shot sounds are looked at; other calls to the backend do not affect the count.
  const auto shots = speakers.callsOf(engine::RecordingAudioBackend::Kind::PlayOneShot);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].clip, "GameOver");
  EXPECT_FLOAT_EQ(shots[0].pitch, 1.0f);
}

// The hero's moves reach the scene's storm; lingering warns him with the prompt and a bubble,
// then the storm shows over the bottom of the board and the controller knows it.
TEST_F(GameSceneTest, TheStormHearsTheHeroThenWarnsAndShowsOverTheBoard) {
  Start();
  auto* storm = SceneObject("Storm")->getComponent<world::Storm>();
  ASSERT_NE(storm, nullptr);
  world::InGameEntity* hero = game->Hero();
  // The event is fired without a move, so the square the storm notes is the one the hero already
  // stands on.
  hero->FireEvent("OnMoveFinish");
  ASSERT_EQ(storm->squaresVisited.size(), 1u);
  EXPECT_EQ(storm->squaresVisited[0].get(), hero->CurrentSquare());

  // Ten approaches bring the warning but not yet the storm; the four further down make fourteen,
  // and by then it is visible. The single bubble on the hero shows that ten approaches do not
  // stack up ten warnings.
  for (int approach = 0; approach < 10; ++approach) storm->Approach();
  engine::Object* prompt = SceneObject("Tutorials/Storm");
  ASSERT_NE(prompt, nullptr);
  EXPECT_TRUE(prompt->activeInHierarchy());
  EXPECT_EQ(prompt->findChild("Line1")->getComponent<engine::TextRenderer>()->text,
            services::Lang::Str("tutorial_storm"));
  EXPECT_EQ(hero->object()->getComponentsInChildren<interface::SpeechBubble>().size(), 1u);
  EXPECT_FALSE(game->StormIsVisible());

  for (int approach = 0; approach < 4; ++approach) storm->Approach();
  EXPECT_TRUE(game->StormIsVisible());
  // The column comes first, then the row. Rows count from the top, so the last one is the bottom
  // of the board.
  const float bottomRow = game->MainGrid()->Square(0, game->MainGrid()->Rows() - 1)->object()->worldPosition().y;
  EXPECT_FLOAT_EQ(SceneObject("Storm/Clouds")->worldPosition().y, bottomRow + 3);
}

}  // namespace
