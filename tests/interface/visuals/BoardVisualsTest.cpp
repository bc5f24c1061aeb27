// The behaviours that follow the run: drifting clouds, the turn arrow and the sounds of
// objects on a board the hero is not on.
#include <gtest/gtest.h>

#include "engine/objects/Runtime.h"
#include "engine/sound/AudioSource.h"
#include "interface/visuals/Cloud.h"
#include "interface/visuals/CurrentTurnArrow.h"
#include "interface/visuals/RemoveSoundWhenHeroIsAway.h"
#include "services/PreferencesHelper.h"
#include "support/TempDataFolder.h"
#include "turn/GameController.h"
#include "turn/characters/CharactersManager.h"
#include "VisualsFixture.h"

namespace {

// The clouds draw from scripted floats, used up in order. Each test therefore refills the list
// just before the moment of the next draws, and an empty list shows that no draw is expected.
class CloudTest : public testsupport::VisualsFixture {
 protected:
  engine::Object* sky = engine::Object::create("Sky");
  engine::Object* cloudObject = nullptr;
  interface::Cloud* cloud = nullptr;

  // A cloud at (0, 2) bound for (5, 4), started: its x shifted by `shift`, pausing `pause`.
  void StartCloud(float shift, float pause) {
    auto* destination = engine::Object::create("Destination", sky);
    destination->localPosition = {5, 4, 0};
    cloudObject = engine::Object::create("Cloud", sky);
    cloudObject->localPosition = {0, 2, 0};
    cloud = cloudObject->addComponent<interface::Cloud>();
    cloud->destination = {"Destination", engine::Handle<engine::Object>(destination)};
    // The script is filled before the first frame, in which the cloud starts and draws its shift
    // and then its pause.
    random.floats = {shift, pause};
    driver.step();
  }
};

TEST_F(CloudTest, ACloudPausesThenDriftsToItsDestinationAndStartsAgainFromItsHeight) {
  StartCloud(0.25f, 10);
  EXPECT_FLOAT_EQ(cloudObject->localPosition.x, 0.25f);
  EXPECT_FLOAT_EQ(cloud->startingY, 2);
  EXPECT_TRUE(cloud->isRunning);
  random.floats = {0.5f, 12};  // the destination's jitter, the move's length
  // 10.1 s is just past the pause of 10, so the move has begun and both of its values have been
  // drawn.
  driver.runFor(10.1);
  ASSERT_TRUE(random.floats.empty()) << "the move began after the pause";
  EXPECT_TRUE(engine::tweens().isTweening(*cloudObject));
  random.floats = {-0.5f, 30};  // the reset's shift, the next pause
  driver.runFor(12.1);
  EXPECT_FALSE(engine::tweens().isTweening(*cloudObject));
  // The jitter took the cloud to 5 + 0.5 = 5.5, and the reset added its shift of -0.5 to that
  // place, giving 5. Only the height returns to where it started, from 4 to 2.
  EXPECT_FLOAT_EQ(cloudObject->localPosition.x, 5.0f);
  EXPECT_FLOAT_EQ(cloudObject->localPosition.y, 2);
  EXPECT_TRUE(cloud->isRunning);
}

TEST_F(CloudTest, AStageWithoutCloudsPutsAPausingCloudBackWhereItStays) {
  StartCloud(0, 10);
  context.clouds = false;
  // Putting the cloud back takes a single draw, the shift; no pause follows, because the drift has
  // ended.
  random.floats = {0.5f};
  turn::GameController::OnNewLevel.raise();
  EXPECT_FALSE(cloud->isRunning);
  EXPECT_FLOAT_EQ(cloudObject->localPosition.x, 0.5f);
  driver.runFor(80.0);  // any further draw would fail the script
  EXPECT_EQ(cloudObject->localPosition, (engine::Vec3{0.5f, 2, 0}));
}

TEST_F(CloudTest, AMoveUnderWayWhenCloudsStopGoesOnThenTheCloudDriftsAgain) {
  StartCloud(0, 5);
  random.floats = {0, 12};
  // The pause took 5 of the 11 seconds, so 6 of the move's 12 have passed.
  driver.runFor(11.0);  // halfway
  context.clouds = false;
  random.floats = {0};
  turn::GameController::OnNewLevel.raise();
  // The frame lets the running move set the position again after the new stage's reset, which is
  // why the height is still above 2.
  driver.step();
  EXPECT_GT(cloudObject->localPosition.y, 2) << "the move is not stopped";
  random.floats = {0, 40};
  // 11 + 7 = 18 s is past the end of the move at 5 + 12 = 17. The end draws a shift of 0 and a
  // pause of 40, so the cloud is waiting at its starting height.
  driver.runFor(7.0);
  EXPECT_FLOAT_EQ(cloudObject->localPosition.y, 2);
  EXPECT_TRUE(cloud->isRunning) << "its end starts the drift again";
}

TEST_F(CloudTest, ACloudHearsNewStagesOnlyWhileEnabled) {
  StartCloud(0, 10);
  context.clouds = false;
  cloud->setEnabled(false);
  turn::GameController::OnNewLevel.raise();  // no draw: not heard
  // The stage without clouds went unheard, so the cloud still counts as running although the
  // context has changed.
  EXPECT_TRUE(cloud->isRunning);
  cloud->setEnabled(true);
  random.floats = {0};
  turn::GameController::OnNewLevel.raise();
  EXPECT_FALSE(cloud->isRunning);
  context.clouds = true;
  // Starting again on a new stage draws only the pause, where the first start drew a shift before
  // it.
  random.floats = {20};
  turn::GameController::OnNewLevel.raise();
  EXPECT_TRUE(cloud->isRunning) << "a stage with clouds starts a cloud that was put back";
  turn::GameController::OnNewLevel.raise();  // running already: no new drift, no draw
}

using CurrentTurnArrowTest = testsupport::VisualsFixture;
constexpr engine::Vec3 kAbove{0, 1.3f, 0};

TEST_F(CurrentTurnArrowTest, TheArrowGoesOverWhoeverPlaysInTheirColourWhileEnabled) {
  context.hero = Place("base_Hero", 1, 3);
  auto* monster = Place("forest_Wolf", 2, 1);
  auto* arrowObject = engine::Object::create("Arrow");
  auto* sprite = arrowObject->addComponent<engine::SpriteRenderer>();
  // Set before the arrow is activated, because the arrow takes the colour it finds on the sprite
  // as the hero's.
  sprite->color = {1, 1, 0, 1};
  arrowObject->setActive(false);
  auto* arrow = arrowObject->addComponent<interface::CurrentTurnArrow>();
  arrow->pnjColor = {1, 0, 0, 1};
  arrowObject->setActive(true);

  turn::CharactersManager::OnCharacterTurn.raise(monster);
  EXPECT_EQ(arrowObject->worldPosition(), monster->object()->worldPosition() + kAbove);
  EXPECT_EQ(sprite->color, (engine::Color{1, 0, 0, 1}));
  // This event passes no character; the arrow finds the hero through the context.
  turn::GameController::OnHeroTurnStart.raise();
  EXPECT_EQ(arrowObject->worldPosition(), context.hero->object()->worldPosition() + kAbove);
  EXPECT_EQ(sprite->color, (engine::Color{1, 1, 0, 1})) << "the sprite's own colour is the hero's";

  // A disabled arrow no longer listens, so the monster's turn leaves the hero's colour in place.
  arrow->setEnabled(false);
  turn::CharactersManager::OnCharacterTurn.raise(monster);
  EXPECT_EQ(sprite->color, (engine::Color{1, 1, 0, 1}));
}

class RemoveSoundTest : public testsupport::VisualsFixture {
 protected:
  testsupport::TempDataFolder folder;
  world::GridWorld* parallelWorld = testsupport::ForestBoard(3, 3);

  // Puts a sounding object on the corner square of the given board. The source is added before the
  // component that may disable it.
  engine::AudioSource* SoundingObject(world::GridWorld* board) {
    auto* entity = Place("forest_Waterfall", 0, 0, board);
    auto* source = entity->object()->addComponent<engine::AudioSource>();
    entity->object()->addComponent<interface::RemoveSoundWhenHeroIsAway>();
    return source;
  }
};

TEST_F(RemoveSoundTest, TheSoundIsKeptOnlyOnTheHeroBoardByOneCheckAfterASecond) {
  context.hero = Place("base_Hero", 1, 3);
  auto* near = SoundingObject(grid);
  auto* away = SoundingObject(parallelWorld);
  // 0.9 s falls before the check and 0.9 + 0.2 = 1.1 s after it, which brackets the delay of one
  // second.
  driver.runFor(0.9);
  EXPECT_TRUE(near->enabled());
  EXPECT_TRUE(away->enabled()) << "nothing is decided before the delay";
  driver.runFor(0.2);
  EXPECT_TRUE(near->enabled());
  EXPECT_FALSE(away->enabled());

  // The hero leaves the old square before being placed on the other board. Three more seconds
  // would show a repeated check, but the source stays disabled because the decision is made once.
  grid->Square(1, 3)->Vacate(world::Slot::Element, context.hero);
  ASSERT_TRUE(parallelWorld->PlaceInGameEntity(parallelWorld->Square(1, 1), context.hero));
  driver.runFor(3.0);
  EXPECT_FALSE(away->enabled()) << "the hero entering that world does not bring it back";
}

TEST_F(RemoveSoundTest, WithTheSoundOffTheSourceIsDisabledAtOnce) {
  services::PreferencesHelper::SaveSoundIsEnabled(false);
  context.hero = Place("base_Hero", 1, 3);
  auto* near = SoundingObject(grid);
  // A single frame is enough here: with the sound off, the source is not left on for the
  // one-second delay, even on the hero's own board.
  driver.step();
  EXPECT_FALSE(near->enabled());
  // Puts the setting back so that it does not stay off beyond this test.
  services::PreferencesHelper::SaveSoundIsEnabled(true);
}

}  // namespace
