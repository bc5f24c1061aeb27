/*
 * Plays small clips on objects built from JSON templates and checks the pose, the parameters, the
 * logged errors and the key events. Setting a parameter can start a clip at once, and the frame
 * driver then moves it on in steps of 1/60 s. The pose is read from the draw list, because a clip
 * bends what is drawn and leaves the object's own position alone.
 */
#include <gtest/gtest.h>

#include "engine/drawing/Animator.h"
#include "engine/drawing/DrawList.h"
#include "engine/objects/EngineComponents.h"
#include "engine/time/FrameDriver.h"
#include "engine/base/Log.h"
#include "engine/objects/Runtime.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/objects/Template.h"

using engine::Animator;
using engine::LogCapture;
using engine::LogLevel;
using engine::Object;

namespace {

// A hero whose "Move" trigger hops his head up and back, and whose "EyesValue" 2 squashes him.
const char* kHero = R"({ "name": "hero", "position": [1, 1, 0], "components": [
  { "type": "Animator",
    "parameters": { "Move": "trigger", "GameStart": "trigger", "Open": "bool", "EyesValue": "int" },
    "clips": {
      "Move": { "keys": [ { "time": 0 }, { "time": 0.1, "offset": [0, 0.5] }, { "time": 0.2 } ] },
      "EyesValue=2": { "loop": true, "keys": [ { "time": 0, "scale": [2, 0.5] }, { "time": 0.5, "scale": [2, 0.5] } ] } } } ],
  "children": [ { "name": "Head", "position": [0, 1, 0],
                  "components": [ { "type": "SpriteRenderer", "sprite": "head" } ] } ] })";

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The component types must be registered before the template is parsed, since the JSON refers
    // to them by name.
    engine::registerEngineComponents();
    hero = engine::Template::parse(kHero, "hero.json")->instantiate();
    animator = hero->getComponent<Animator>();
    ASSERT_TRUE(animator);
  }
  // The hero has a single sprite, its head, so item 0 of the draw list is the head with the
  // current pose applied.
  engine::Vec2 headCenter() const { return engine::DrawList::build(runtime).items().at(0).center; }
  engine::Vec2 headSize() const { return engine::DrawList::build(runtime).items().at(0).size; }

  // The runtime is declared before the driver, which is built from a reference to it.
  engine::Runtime runtime;
  engine::FrameDriver driver{runtime};
  Object* hero = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StoresDeclaredParametersAndRefusesOthers) {
  EXPECT_TRUE(animator->hasParameter("Move"));
  EXPECT_FALSE(animator->hasParameter("Attack"));

  animator->setTrigger("GameStart");  // no clip: the trigger stays set
  EXPECT_TRUE(animator->isTriggerSet("GameStart"));
  animator->resetTrigger("GameStart");
  EXPECT_FALSE(animator->isTriggerSet("GameStart"));
  animator->setBool("Open", true);
  animator->setInteger("EyesValue", 1);
  EXPECT_TRUE(animator->getBool("Open"));
  EXPECT_EQ(animator->getInteger("EyesValue"), 1);

  LogCapture log;
  animator->setTrigger("Attack");
  // The name exists here but the type does not match. Such a call logs a warning and leaves the
  // stored value as it was, just as an undeclared name does not create a parameter.
  animator->setInteger("Open", 4);
  animator->setBool("EyesValue", true);
  EXPECT_EQ(log.count(LogLevel::Warning), 3);
  EXPECT_TRUE(log.contains(LogLevel::Warning, "no parameter \"Attack\""));
  EXPECT_TRUE(animator->getBool("Open"));
  EXPECT_EQ(animator->getInteger("EyesValue"), 1);
  // EyesValue is 1, and the only clip for it waits for 2.
  EXPECT_FALSE(animator->isPlaying());
}

TEST_F(AnimatorTest, TriggerPlaysItsClipWhichBendsChildRenderersAndEnds) {
  // The hero stands at (1, 1) and the head 1 above it, which gives (1, 2).
  EXPECT_EQ(headCenter(), (engine::Vec2{1, 2}));
  animator->setTrigger("Move");
  // The clip starts inside setTrigger and takes the trigger with it, before a frame has passed.
  EXPECT_FALSE(animator->isTriggerSet("Move")) << "used up by its clip";
  EXPECT_EQ(animator->currentClip(), "Move");
  driver.step(6);  // 0.1 s: the top of the hop
  EXPECT_NEAR(headCenter().y, 2.5f, 0.01f);
  EXPECT_EQ(hero->localPosition, (engine::Vec3{1, 1, 0})) << "the object itself never moves";
  // 13 frames make about 0.217 s, past the last key at 0.2 s, so the clip has ended and the pose
  // is gone.
  driver.step(7);
  EXPECT_FALSE(animator->isPlaying());
  EXPECT_EQ(headCenter(), (engine::Vec2{1, 2}));
}

TEST_F(AnimatorTest, ChangedIntegerPlaysItsValueClipWhichScalesAboutTheObject) {
  animator->setInteger("EyesValue", 2);
  EXPECT_EQ(animator->currentClip(), "EyesValue=2");
  // 40 frames are about 0.67 s, beyond the clip's 0.5 s, so only its loop keeps it playing.
  driver.step(40);  // looping: still on
  EXPECT_TRUE(animator->isPlaying());
  // The scale works from the hero's position: 1 + 1 * 0.5 = 1.5.
  EXPECT_NEAR(headCenter().y, 1.5f, 1e-4f) << "the head, 1 above the hero, comes down to 0.5 above";
  EXPECT_NEAR(headSize().x, 2.0f, 1e-4f);
  hero->setActive(false);
  hero->setActive(true);
  EXPECT_FALSE(animator->isPlaying()) << "a deactivated animator drops its pose";
}

TEST_F(AnimatorTest, BadClipsAndParameterTypesAreLoggedWithTheirPlaceAndTheTemplateSkipped) {
  LogCapture log;
  auto tpl = engine::Template::parse(R"({ "components": [ { "type": "Animator",
      "parameters": { "Move": "float" },
      "clips": { "Hop": { "keys": [ { "time": 0.2 }, { "time": 0.1 } ] } } } ] })",
                                     "bad.json");
  // Parsing does not stop at the first mistake: the unknown type "float" and the keys running
  // backwards in time are both logged, each with its path, before null is returned.
  EXPECT_EQ(tpl, nullptr);
  EXPECT_TRUE(log.contains(LogLevel::Error, "bad.json#/components/0/parameters"));
  EXPECT_TRUE(log.contains(LogLevel::Error, "bad.json#/components/0/clips"));
}

// Hears the events of the keys its animator passes.
class Listener : public engine::Component, public engine::AnimationEventReceiver {
 public:
  std::vector<std::string> heard;
  void onAnimationEvent(const std::string& event) override { heard.push_back(event); }
};

// Each key's event is told once as the clip reaches it: a key at 0 when the clip starts, the
// last one as it ends, and a looping clip's first key again at every turn.
TEST_F(AnimatorTest, KeysTellTheirEventsOnceAsTheClipPassesThem) {
  const char* clips = R"({ "name": "drum", "components": [ { "type": "Animator",
    "parameters": { "Beat": "trigger", "Roll": "bool" },
    "clips": {
      "Beat": { "keys": [ { "time": 0, "event": "Lift" }, { "time": 0.1, "event": "Hit" }, { "time": 0.2, "event": "Rest" } ] },
      "Roll=true": { "loop": true, "keys": [ { "time": 0, "event": "Tap" }, { "time": 0.25 } ] } } } ] })";
  Object* drum = engine::Template::parse(clips, "drum.json")->instantiate();
  // The listener sits on the animator's own object and must be there before the trigger, because
  // the key at 0 is told inside setTrigger.
  auto* listener = drum->addComponent<Listener>();
  auto* drumAnimator = drum->getComponent<Animator>();
  drumAnimator->setTrigger("Beat");
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"Lift"}));
  driver.step(5);
  EXPECT_EQ(listener->heard.size(), 1u) << "0.083 s: the second key is not reached yet";
  // Seven frames are about 0.117 s, just past the key at 0.1 s.
  driver.step(2);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"Lift", "Hit"}));
  // 17 frames are about 0.28 s, so the clip runs out, and its last key at 0.2 s is still told.
  driver.step(10);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"Lift", "Hit", "Rest"}));
  EXPECT_FALSE(drumAnimator->isPlaying());

  listener->heard.clear();
  drumAnimator->setBool("Roll", true);
  // "Tap" sounds at 0, 0.25 and 0.5 s: once at the start and once for each completed turn.
  driver.step(31);  // 0.52 s: two turns of 0.25 s
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"Tap", "Tap", "Tap"}));
}

}  // namespace
