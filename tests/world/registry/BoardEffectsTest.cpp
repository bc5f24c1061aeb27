/*
 * Checks how short animations and speech bubbles are copied from prefabs onto a board square, a
 * parent object or an interface panel. The fixture registers fake components, fills the two
 * registries with one-component prefabs and builds two boards with the hero on the first, so that
 * a request aimed at the second can be refused. Fake bubbles write down the setters called on them
 * and the tests compare the whole list, so a missing, swapped or extra call fails.
 */
#include <gtest/gtest.h>

#include "engine/sound/AudioSource.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "world/board/BoardFixture.h"
#include "world/registry/AnimatedPrefabManager.h"
#include "world/registry/BubbleRoles.h"
#include "world/registry/SpeechBubbleManager.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::Object;
using world::AnimatedPrefabManager;
using world::SpeechBubbleManager;

namespace {

// The offset keeps the mouth apart from the object's own position, so a bubble put at the object
// itself would fail the comparison with MouthPosition().
struct Mouth : world::GameComponent, world::SpeakerRole {
  bool OnEvent(const std::string&, world::EventArgs*) override { return false; }
  engine::Vec3 MouthPosition() const override { return object()->worldPosition() + engine::Vec3{0.2f, 0.5f, 0}; }
};
// Whatever class the test program registers as "Hero" marks the hero.
struct FakeHero : world::GameComponent {
  bool OnEvent(const std::string&, world::EventArgs*) override { return false; }
};

// Keeps what the registry set on it.
struct FakeBubble : engine::Component, world::SpeechBubbleRole, world::ThinkBubbleRole {
  std::vector<std::string> calls;
  // Notes the red channel alone, cut to an integer: red 1 gives "colour 255", as does the default
  // colour passed as {} below.
  void SetColor(engine::Color c) override { calls.push_back("colour " + std::to_string(int(c.r * 255))); }
  // A call without a picture leaves "icon none" and no call leaves nothing, so the tests can tell
  // the two apart.
  void SetIcon(const std::optional<std::string>& s) override { calls.push_back("icon " + s.value_or("none")); }
  void SetTopIcon(const std::optional<std::string>& s) override { calls.push_back("top " + s.value_or("none")); }
};

struct QuietContext : boardtest::FakeContext {
  bool sound = true;
  bool SoundIsEnabled() override { return sound; }
};

class BoardEffectsTest : public boardtest::BoardTest {
 protected:
  BoardEffectsTest() {
    // Prefabs name their components by text, so these names must be registered before the first
    // copy is made.
    auto& registry = engine::ComponentRegistry::instance();
    registry.add<engine::AudioSource>("AudioSource");
    registry.add<FakeBubble>("FakeBubble");
    registry.add<Mouth>("Mouth");
    registry.add<FakeHero>("Hero");
    auto* registries = Object::create("Registries");
    animations = registries->addComponent<AnimatedPrefabManager>();
    animations->animatedPrefabsDict["Spark"] = prefab("Spark", "AudioSource");
    bubbles = registries->addComponent<SpeechBubbleManager>();
    bubbles->speechBubbleDict["SpeakBubble"] = prefab("SpeakBubble", "FakeBubble");
    bubbles->speechBubbleDict["ThinkBubble"] = prefab("ThinkBubble", "FakeBubble");
    main = board();
    other = board();
    hero(main, 0, 7);
    // The members are built before this body runs, so quiet is already the current context here.
    // Without its own hero pointer the board check would find no hero and refuse the animations.
    quiet.hero = context.hero;
  }

  static world::TemplatePtr prefab(const std::string& name, const std::string& component) {
    // The extra braces make "components" a list holding one object; with one pair fewer it would
    // be the object itself.
    nlohmann::json root = {{"name", name}, {"components", {{{"type", component}}}}};
    return std::make_shared<const engine::Template>(root, name, "test");
  }

  // Creates one more object in the runtime, which a test that counts objects has to add to its
  // figure.
  world::InGameEntity* speaker(world::GridWorld* grid, int col, int row) {
    auto* e = place<boardtest::Character>(grid, col, row, "forest_Goblin");
    e->object()->addComponent<Mouth>();
    return e;
  }

  QuietContext quiet;
  // Holds a reference to quiet, so it must stay declared after it: members are built in this order
  // and destroyed in reverse.
  world::ScopedGameContext scopedQuiet{quiet};
  AnimatedPrefabManager* animations;
  SpeechBubbleManager* bubbles;
  world::GridWorld* main;
  world::GridWorld* other;
};

TEST_F(BoardEffectsTest, AnimationsPlayOnlyOnTheBoardTheHeroStandsOn) {
  Object* spark = animations->PlayAnimation("Spark", {1, 2, 0}, main->Square(3, 3));
  ASSERT_TRUE(spark);
  EXPECT_EQ(spark->worldPosition(), (engine::Vec3{1, 2, 0}));
  EXPECT_TRUE(spark->getComponent<engine::AudioSource>());

  // Counted after the accepted copy, so that the three refused requests below can be shown to
  // leave no object behind.
  std::size_t objects = runtime.objectCount();
  EXPECT_FALSE(animations->PlayAnimation("Spark", {1, 2, 0}, other->Square(3, 3)));
  EXPECT_FALSE(animations->PlayAnimatedGameObject(prefab("Hit", "AudioSource"), {0, 0, 0}, other->Square(1, 1)));
  // The final true asks for the board check on the parent's board; the next test passes false and
  // gets its copy on this same board.
  EXPECT_FALSE(animations->PlayAnimation("Spark", {0, 0, 0}, speaker(other, 2, 2)->object(), true));
  objects += 1;  // the speaker placed just above
  EXPECT_EQ(runtime.objectCount(), objects) << "nothing was created";

  // The square is on the board that was accepted above, so the missing hero is the one thing that
  // changed.
  quiet.hero = nullptr;
  EXPECT_FALSE(animations->PlayAnimation("Spark", {0, 0, 0}, main->Square(3, 3))) << "no hero, no board in sight";
}

TEST_F(BoardEffectsTest, AnimationsUnderAParentAndInTheInterface) {
  Object* goblin = speaker(other, 2, 2)->object();
  Object* unchecked = animations->PlayAnimation("Spark", {5, 5, 0}, goblin, false);
  ASSERT_TRUE(unchecked);
  EXPECT_EQ(unchecked->parent(), goblin);
  // The position given is a world position even under a parent: the copy stands at {5, 5, 0}, not
  // at that offset from the goblin.
  EXPECT_EQ(unchecked->worldPosition(), (engine::Vec3{5, 5, 0}));

  Object* panel = Object::create("Panel");
  panel->localPosition = {10, 0, 0};
  Object* ui = animations->PlayAnimationUI("Spark", panel, {1, 1, 0});
  ASSERT_TRUE(ui);
  EXPECT_EQ(ui->parent(), panel);
  // In the interface the position is local to the panel: {1, 1, 0} under a panel at {10, 0, 0}
  // stays {1, 1, 0} and is not turned into world coordinates.
  EXPECT_EQ(ui->localPosition, (engine::Vec3{1, 1, 0}));

  LogCapture log;
  EXPECT_FALSE(animations->PlayAnimationUI("Sparkle", panel, {0, 0, 0}));
  EXPECT_TRUE(log.contains(LogLevel::Error, "Sparkle"));
}

TEST_F(BoardEffectsTest, WithTheSoundOffACopyLosesItsAudioSource) {
  quiet.sound = false;
  Object* spark = animations->PlayAnimation("Spark", {0, 0, 0}, main->Square(1, 1));
  ASSERT_TRUE(spark);
  // The audio source is still attached until pending removals are carried out, so the check has to
  // come after this.
  runtime.destroyPending();
  EXPECT_FALSE(spark->getComponent<engine::AudioSource>());
}

TEST_F(BoardEffectsTest, BubblesMirrorOverTheRightHalfOfTheBoard) {
  // Columns 2 and 3 lie on either side of the middle, where the mirroring starts; 0 and 5 are the
  // outer ones.
  const std::pair<int, bool> cases[] = {{0, false}, {2, false}, {3, true}, {5, true}};
  for (const auto& [column, mirrored] : cases) {
    auto* goblin = speaker(main, column, 4);
    Object* bubble = bubbles->DisplayBubble("SpeakBubble", goblin, engine::Color{1, 1, 1, 1}, "Coin");
    ASSERT_TRUE(bubble) << column;
    EXPECT_EQ(bubble->parent(), goblin->object());
    EXPECT_EQ(bubble->worldPosition(), goblin->object()->getComponent<Mouth>()->MouthPosition());
    // A mirrored bubble has a negative horizontal scale.
    EXPECT_EQ(bubble->localScale.x < 0, mirrored) << "column " << column;
    EXPECT_EQ(bubble->getComponent<FakeBubble>()->calls, (std::vector<std::string>{"colour 255", "icon Coin"}));
    // Clears the goblin and the bubble under it away before the next case places its own.
    goblin->Destroy();
    runtime.destroyPending();
  }
}

TEST_F(BoardEffectsTest, BubblesNeedASpeakerThatIsNotTheHero) {
  auto* mute = place<boardtest::Character>(main, 2, 2, "forest_Mute");
  auto* goblin = speaker(main, 1, 1);
  // The hero gets a mouth as well as the "Hero" component, so his refusal below comes from being
  // the hero and not from lacking a mouth.
  context.hero->object()->addComponent<Mouth>();
  engine::ComponentRegistry::instance().findOrAdd(*context.hero->object(), "Hero");
  EXPECT_FALSE(bubbles->DisplayBubble("SpeakBubble", nullptr, {}, std::nullopt));
  EXPECT_FALSE(bubbles->DisplayBubble("SpeakBubble", mute, {}, std::nullopt));
  EXPECT_FALSE(bubbles->DisplayBubble("SpeakBubble", context.hero, {}, std::nullopt));
  {
    LogCapture log;
    EXPECT_FALSE(bubbles->DisplayBubble("ShoutBubble", goblin, {}, std::nullopt));
    EXPECT_TRUE(log.contains(LogLevel::Error, "ShoutBubble"));
  }
  Object* heroBubble = bubbles->DisplayBubbleEvenForHero("SpeakBubble", context.hero, {}, std::nullopt);
  ASSERT_TRUE(heroBubble);
  EXPECT_EQ(heroBubble->getComponent<FakeBubble>()->calls, (std::vector<std::string>{"colour 255"}))
      << "no picture asked, none set";
}

TEST_F(BoardEffectsTest, ThinkBubblesSetBothPicturesEvenWhenNone) {
  context.hero->object()->addComponent<Mouth>();
  engine::ComponentRegistry::instance().findOrAdd(*context.hero->object(), "Hero");
  // This call accepts the hero, and unlike the speech bubble it passes a missing picture on, hence
  // "icon none" in the list.
  Object* bubble = bubbles->DisplayThinkBubble(context.hero, {}, std::nullopt, "Cross");
  ASSERT_TRUE(bubble);
  EXPECT_EQ(bubble->getComponent<FakeBubble>()->calls,
            (std::vector<std::string>{"colour 255", "icon none", "top Cross"}));
}

}  // namespace
