/*
 * Runs the small effects that turn an event into something seen or heard: showing or hiding a
 * child, adding a component, emitting particles or sounds, triggering an animator, shaking the
 * camera. Dressed builds a lamp from JSON with the relay under test, Fire sends it an event, and
 * the tests then look at the lamp, the game's list of sounds or the camera. One table covers the
 * plain behaviour of most relays, and the tests after it take up conditions, content errors,
 * placement and which board a sound is heard on.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "effects/CombatFixture.h"
#include "effects/relays/CameraShakeOneShot.h"
#include "effects/surfaces/Depositable.h"
#include "engine/drawing/Animator.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/ParticleSystem.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/objects/Template.h"
#include "engine/sound/SoundLibrary.h"
#include "loot/carriers/ItemCarrier.h"
#include "loot/Item.h"

namespace relaystest {
namespace {

// Notes the events its object gets.
struct Heard : world::GameComponent {
  std::vector<std::string> events;
  // Answers false, so that noting an event leaves the relay's own answer visible to the caller.
  bool OnEvent(const std::string& eventId, world::EventArgs*) override {
    events.push_back(eventId);
    return false;
  }
};

class RelaysTest : public effecttest::CombatTest {
 protected:
  // The sound cache is shared by the whole process; it is emptied before and after each test so
  // that no sound loaded in one reaches another.
  RelaysTest() { engine::SoundLibrary::clearCache(); }
  ~RelaysTest() override { engine::SoundLibrary::clearCache(); }

  // A board object of the relays given, with a hidden child "Light" (carrying an animator).
  engine::Object* Dressed(const std::string& relays) {
    // The relays are pasted into the component list after a comma, so the string must hold at
    // least one JSON object, with commas between several.
    auto made = engine::Template::parse(
        R"({"name": "forest_Lamp", "components": [{"type": "InGameEntity", "id": "forest_Lamp"},
              {"type": "SpriteRenderer", "sprite": "", "sortingLayerName": "Element"}, )" +
            relays + R"(],
            "children": [{"name": "Light", "active": false,
                          "components": [{"type": "Animator", "parameters": {"Flash": "trigger"}}]}]})",
        "forest_Lamp.json");
    EXPECT_TRUE(made);
    engine::Object* object = made->instantiate();
    object->addComponent<Heard>();
    return object;
  }
  static world::InGameEntity* Entity(engine::Object* o) { return o->getComponent<world::InGameEntity>(); }
  static engine::Object* Light(engine::Object* o) { return o->findChild("Light"); }
  bool Fire(engine::Object* o, const std::string& eventId) { return Entity(o)->FireEvent(eventId); }
  // Looks at root objects only and skips those waiting to be destroyed, which still sit in the
  // list until the frame ends.
  int Count(const std::string& name) {
    int n = 0;
    for (engine::Object* root : runtime.roots())
      if (root->name == name && !root->destroyRequested()) ++n;
    return n;
  }
  // Also makes the fighter the game's hero, whose board decides which sounds are heard.
  void HeroAt(int col, int row) { game.hero = Fighter("base_Hero", col, row); }
};

// What a relay's event left behind.
struct Seen {
  // Points at the live lamp, so a check has to run before the lamp is destroyed.
  engine::Object* lamp;
  // A copy, taken after the event and untouched when the next case clears the game's list.
  std::vector<std::string> sounds;
  int sparks;
};

struct Case {
  const char* name;
  // JSON for Dressed, written as one component object.
  std::string relay;
  bool placed;  // on the board with the hero, before the event
  // What firing the event returns: true for the relays that change the object or its child, false
  // for particles, sounds and the animator.
  bool answer;
  std::function<void(const Seen&)> check;
};

TEST_F(RelaysTest, EachRelayDoesItsPartOnItsEvent) {
  const std::vector<Case> cases{
      {"show", R"({"type": "ActivateOrDeactivateGameObject", "listenEvents": ["Lit"], "target": "Light",
                   "activateOrDeactivate": true})",
       false, true, [](const Seen& seen) {
         engine::Object* o = seen.lamp; EXPECT_TRUE(Light(o)->activeSelf()); }},
      {"hide", R"({"type": "ActivateOrDeactivateGameObject", "listenEvents": ["Lit"], "target": "Light"})", false,
       true, [](const Seen& seen) {
         engine::Object* o = seen.lamp; EXPECT_FALSE(Light(o)->activeSelf()); }},
      {"show when", R"({"type": "ActivateOrDeactivateGameObjectWithConditions", "listenEvents": ["Lit"],
                        "target": "Light", "eventAfterActivationId": "Shining"})",
       false, true,
       [](const Seen& seen) {
         engine::Object* o = seen.lamp;
         EXPECT_TRUE(Light(o)->activeSelf());
         // The follow-up event is fired on the lamp itself, where Heard can note it. With no
         // conditions listed, the target is shown.
         const auto& heard = o->getComponent<Heard>()->events;
         EXPECT_EQ(std::count(heard.begin(), heard.end(), "Shining"), 1);
       }},
      {"add", R"({"type": "AddComponent", "listenEvents": ["Lit"], "component": "Depositable"})", false, true,
       [](const Seen& seen) {
         engine::Object* o = seen.lamp; EXPECT_NE(o->getComponent<effects::Depositable>(), nullptr); }},
      {"particles", R"({"type": "ParticlesEmitter", "listenEvents": ["Lit"], "particlesPrefab": "Parts/Sparks"})",
       false, false, [](const Seen& seen) { EXPECT_EQ(seen.sparks, 1); }},
      {"sound", R"({"type": "SoundEmitter", "listenEvents": ["Lit"], "sound": "Boom"})", true, false,
       [](const Seen& seen) { EXPECT_EQ(seen.sounds, std::vector<std::string>{"Boom"}); }},
      {"sound when", R"({"type": "SoundEmitterWithConditions", "listenEvents": ["Lit"], "sound": "Boom",
                         "simpleConditions": []})",
       true, false,
       [](const Seen& seen) { EXPECT_EQ(seen.sounds, std::vector<std::string>{"Boom"}); }},
      {"one of", R"({"type": "RandomSoundEmitter", "listenEvents": ["Lit"], "sounds": ["Fizz"]})", true, false,
       [](const Seen& seen) { EXPECT_EQ(seen.sounds, std::vector<std::string>{"Fizz"}); }},
      {"animate", R"({"type": "TriggerAnimator", "listenEvents": ["Lit"], "animator": "Light",
                      "animatorTriggerParameter": "Flash"})",
       false, false,
       [](const Seen& seen) {
         engine::Object* o = seen.lamp;
         EXPECT_TRUE(Light(o)->getComponent<engine::Animator>()->isTriggerSet("Flash"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The list belongs to the fixture, so a sound from the previous case would otherwise be
    // counted in this one.
    game.sounds.clear();
    engine::Object* lamp = Dressed(c.relay);
    // The sound cases need this: a lamp that stands nowhere, or on a board without the hero, stays
    // silent.
    if (c.placed) {
      HeroAt(0, 0);
      ASSERT_TRUE(grid->PlaceInGameEntity(At(2, 2), Entity(lamp)));
    }
    EXPECT_EQ(Fire(lamp, "Lit"), c.answer);
    // Fired before the check, so a relay that wrongly answered this event too would show up as a
    // second sound or spark.
    EXPECT_FALSE(Fire(lamp, "Unlisted"));
    c.check({lamp, game.sounds, Count("Sparks")});
    if (c.placed) {
      // Hero and lamp must leave squares (0, 0) and (2, 2) before the next placed case uses them;
      // EndFrame then carries out the pending removals.
      game.hero->Destroy();
      Entity(lamp)->Destroy();
    }
    EndFrame();
  }
  // The burst's end is the interface's component, not registered in these tests.
  for (const auto& record : log.records())
    if (record.message.find("AutoDestroyParticles") == std::string::npos) {
      EXPECT_NE(record.level, engine::LogLevel::Error) << record.message;
    }
}

TEST_F(RelaysTest, OnBeingPlacedAnObjectKeepsItsOrderAndHidesTheGroundUnderIt) {
  engine::Object* lamp = Dressed(R"({"type": "FixedSortingOrder", "sortingOrderValue": 7}, {"type": "HideGround"})");
  // Set before placing, because the footprint decides which grounds are hidden: from (1, 3), a
  // width of 2 covers columns 1 and 2.
  Entity(lamp)->size = {2, 1};
  auto ground = engine::Template::parse(R"({"name": "Ground"})", "Ground.json");
  // The third ground lies just outside the lamp and shows that hiding stops at its edge.
  for (int col : {1, 2, 3}) At(col, 3)->CreateGround(ground);
  ASSERT_TRUE(grid->PlaceInGameEntity(At(1, 3), Entity(lamp)));
  // Placing would otherwise leave the renderer with an order derived from the board; the relay's
  // value of 7 has to win.
  EXPECT_EQ(lamp->getComponent<engine::SpriteRenderer>()->sortingOrder, 7);
  EXPECT_FALSE(At(1, 3)->Ground()->activeSelf());
  EXPECT_FALSE(At(2, 3)->Ground()->activeSelf());
  EXPECT_TRUE(At(3, 3)->Ground()->activeSelf());
}

TEST_F(RelaysTest, TheFollowUpEventComesOnlyWhenTheTargetWasHidden) {
  engine::Object* lamp = Dressed(R"({"type": "ActivateOrDeactivateGameObjectWithConditions", "listenEvents": ["Lit"],
                                     "target": "Light", "eventAfterActivationId": "Shining"})");
  // With the child already visible there is no change from hidden to shown, so only Lit itself is
  // heard, although the relay still answers true.
  Light(lamp)->setActive(true);
  ASSERT_TRUE(Fire(lamp, "Lit"));
  EXPECT_EQ(lamp->getComponent<Heard>()->events, std::vector<std::string>{"Lit"});
}

TEST_F(RelaysTest, AnUnknownConditionNeverHolds) {
  engine::Object* lamp = Dressed(R"({"type": "ActivateOrDeactivateGameObjectWithConditions", "listenEvents": ["Lit"],
                                     "target": "Light", "simpleConditions": ["Nonsense"]})");
  // The bad name is reported while the lamp is being built, before any event is fired.
  EXPECT_TRUE(ContentError("Unknown condition: Nonsense"));
  // Made visible first so that the effect can be seen: a condition that fails switches the target
  // off rather than leaving it as it was, and the event still answers true.
  Light(lamp)->setActive(true);
  ASSERT_TRUE(Fire(lamp, "Lit"));
  EXPECT_FALSE(Light(lamp)->activeSelf());
}

TEST_F(RelaysTest, AComponentNameOutsideTheRegistryIsAContentErrorAndAddsNothing) {
  engine::Object* lamp = Dressed(R"({"type": "AddComponent", "listenEvents": ["Lit"], "component": "system"})");
  // Comparing the number of components catches an addition of any kind, not just one of the named
  // class.
  const std::size_t before = lamp->components().size();
  // False here, whereas adding a known component answers true.
  EXPECT_FALSE(Fire(lamp, "Lit"));
  EXPECT_EQ(lamp->components().size(), before);
  EXPECT_TRUE(ContentError("\"system\" is no component class"));
}

TEST_F(RelaysTest, SoundsComeFromTheCarriersSquareAndOnlyOnTheHerosBoard) {
  HeroAt(0, 0);
  // As an Item the lamp has no square of its own and depends on whoever carries it.
  engine::Object* lamp = Dressed(R"({"type": "Item"}, {"type": "SoundEmitter", "listenEvents": ["Lit"], "sound": "Boom"})");
  EXPECT_FALSE(Fire(lamp, "Lit"));
  EXPECT_TRUE(game.sounds.empty()) << "a loot nowhere is silent";
  world::InGameEntity* carrier = Fighter("forest_Goblin", 4, 4);
  auto* items = carrier->object()->addComponent<loot::ItemCarrier>();
  // From here on the lamp's place is its carrier's square.
  items->PickUpLoot(lamp->getComponent<loot::Item>());
  // Its carrier passes the event on to it.
  carrier->FireEvent("Lit");
  EXPECT_EQ(game.sounds, std::vector<std::string>{"Boom"});
  // A parallel board: the hero is not on it.
  world::GridWorld* elsewhere = Board(3, 3);
  // Placing the carrier on the second board takes the lamp along, while the hero stays on the
  // first.
  ASSERT_TRUE(elsewhere->PlaceInGameEntity(elsewhere->Square(1, 1), carrier));
  carrier->FireEvent("Lit");
  // Still the one sound from before: the second Lit added nothing.
  EXPECT_EQ(game.sounds.size(), 1u);
}

TEST_F(RelaysTest, AShakeMovesTheMainCameraAndPutsItBack) {
  engine::Object* camera = engine::Object::create("Main Camera");
  // The shake is asked for by a lamp that knows nothing of this camera; the tag marks it as the
  // main one.
  camera->tag = "MainCamera";
  camera->addComponent<engine::Camera>();
  auto* shaker = camera->addComponent<effects::CameraShakeOneShot>();
  camera->localPosition = {0, 0, -10};
  // Switched off and on after the position is set, so that the shaker is enabled with the camera
  // already at its resting place.
  shaker->setEnabled(false);
  shaker->setEnabled(true);
  engine::Object* lamp = Dressed(R"({"type": "CameraShaker", "listenEvents": ["Lit"]})");
  // The lamp is not on any board: unlike a sound, a shake does not need a square.
  EXPECT_FALSE(Fire(lamp, "Lit"));
  EXPECT_TRUE(shaker->IsShaking());
  // Long enough for the shake to run out, after which x and y must be back at 0.
  driver.runFor(0.5);
  EXPECT_FALSE(shaker->IsShaking());
  EXPECT_FLOAT_EQ(camera->localPosition.x, 0);
  EXPECT_FLOAT_EQ(camera->localPosition.y, 0);
}

}  // namespace
}  // namespace relaystest
