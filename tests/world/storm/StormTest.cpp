// The storm: its allowances of revisited squares and passes, its warning, its approach from
// the bottom of the hero's board and the blows it deals there.
#include <gtest/gtest.h>

#include "engine/sound/AudioSource.h"
#include "engine/sound/RecordingAudioBackend.h"
#include "engine/objects/Template.h"
#include "support/ScriptedRandom.h"
#include "world/board/BoardFixture.h"
#include "world/health/DamageObject.h"
#include "world/health/IsAlive.h"
#include "world/health/KillerArgument.h"
#include "world/registry/BubbleRoles.h"
#include "world/registry/SpeechBubbleManager.h"
#include "world/registry/SpriteManager.h"
#include "world/storm/Storm.h"

namespace {

using boardtest::Journal;
using world::Storm;

// The run around the storm: the fake board context, with prompts and the sound switch.
struct StormContext : boardtest::FakeContext {
  bool sound = true;
  // Goes into the same list as the base context's notes, so a warning reads "Tutorial Storm".
  void DisplayTutorial(const std::string& id) override { calls.push_back("Tutorial " + id); }
  bool SoundIsEnabled() override { return sound; }
};

// A board object that writes down the blows and destructions it receives.
struct Target : world::GameComponent {
  Journal* journal = nullptr;
  // Each line spells out what was received, and anything unexpected changes the text, so comparing
  // journals checks the arguments too. A storm blow of 1000 with neither source nor weapon reads
  // "bottom_Goblin TakeDamage 1000 Storm"; missing damage leaves "?" in place of the amount and
  // the type.
  bool OnEvent(const std::string& eventId, world::EventArgs* args) override {
    if (eventId == "TakeDamage") {
      auto* damage = args ? args->get<world::DamageObject>(0) : nullptr;
      journal->push_back(entity()->Id() + " TakeDamage " + (damage ? std::to_string(damage->Amount()) : "?") + " " +
                         (damage && damage->IsType("Storm") ? "Storm" : "?") +
                         (damage && !damage->Source() && !damage->Weapon() ? "" : " from someone"));
    } else if (eventId == "Destroy") {
      // Requires one argument that holds no entity. An event without arguments therefore also
      // reads "by someone".
      const bool noDestroyer = args && args->size() == 1 && !args->get<world::InGameEntity>(0);
      journal->push_back(entity()->Id() + " Destroy" + (noDestroyer ? "" : " by someone"));
    } else if (eventId == "Death") {
      auto* killer = args ? args->get<world::KillerArgument>(0) : nullptr;
      journal->push_back(entity()->Id() + " killed by " + (killer ? killer->killer.entityId : "?"));
    }
    return false;
  }
};

// The character is its own speaker, so a bubble can be shown over the hero without a further
// component.
struct Mouth : boardtest::Character, world::SpeakerRole {
  engine::Vec3 MouthPosition() const override { return object()->worldPosition(); }
};

struct Bubble : engine::Component, world::SpeechBubbleRole {
  engine::Color colour;
  std::optional<std::string> icon;
  void SetColor(engine::Color c) override { colour = c; }
  void SetIcon(const std::optional<std::string>& sprite) override { icon = sprite; }
};

// The portals' way in, or a stand-in until the portals register it.
struct EntranceStandIn : world::GameComponent {
  bool OnEvent(const std::string&, world::EventArgs*) override { return false; }
};

class StormTest : public boardtest::BoardTest {
 protected:
  engine::RecordingAudioBackend speakers;
  // Refers to speakers and so must be declared after it; the same goes for scopedRun and run.
  engine::ScopedAudioBackend scopedSpeakers{speakers};
  StormContext run;
  world::ScopedGameContext scopedRun{run};
  Journal journal;
  world::GridWorld* grid = nullptr;
  world::InGameEntity* hero = nullptr;
  Storm* storm = nullptr;

  StormTest() {
    auto& registry = engine::ComponentRegistry::instance();
    registry.add<Bubble>("TestStormBubble");
    // The registry outlives a single test and may already hold the real class, which must then be
    // kept.
    if (!registry.contains("Entrance")) registry.add<EntranceStandIn>("Entrance");
  }

  void SetUp() override {
    // Place() and Step() work on grid, so the board comes first, and the context needs its hero
    // before the storm is made.
    grid = board();
    hero = Place<Mouth>(2, 4, "base_Hero");
    run.hero = hero;
    storm = MakeStorm();
  }

  Storm* MakeStorm() {
    // The "storm" field names the child "Clouds", which becomes the visual the tests look at. Its
    // audio source loops, so it will not fall silent by itself.
    auto scene = engine::Template::parse(R"({ "name": "Storm",
        "components": [ { "type": "Storm", "storm": "Clouds", "stormSound": "Storm" } ],
        "children": [ { "name": "Clouds", "components": [ { "type": "AudioSource", "loop": true } ] } ] })",
                                         "storm");
    return scene->instantiate()->getComponent<Storm>();
  }

  // A character, or an element for an element's role, that writes down what it receives.
  template <class Role = boardtest::Character>
  world::InGameEntity* Place(int col, int row, const std::string& id, world::Point size = {1, 1}) {
    world::InGameEntity* e = place<Role>(grid, col, row, id, size);
    e->object()->addComponent<Target>()->journal = &journal;
    return e;
  }

  // The hero steps onto a square and ends his move there.
  void Step(int col, int row) {
    // A failed assertion here leaves this helper but not the calling test, which goes on with its
    // next line.
    ASSERT_TRUE(grid->PlaceInGameEntity(grid->Square(col, row), hero));
    world::GameContext::OnHeroMoveFinish.raise();
  }

  // A new stage whose allowance draw is given.
  void NewStage(int draw = 0) {
    testsupport::ScriptedRandom random;
    // The draw has to be in place before the event, because the storm draws its allowance while
    // handling it. A draw of -2 gives 4 revisits on a stage without portals.
    random.ints = {draw};
    world::GameContext::OnNewLevel.raise();
  }

  // Calls the storm directly, past the allowances for revisits and free passes.
  void Approaches(int n) {
    for (int i = 0; i < n; ++i) storm->Approach();
  }
  // The approach at which the storm shows, 0 when it did not within 30.
  int ApproachesToShow() {
    // The first storm needs 14 approaches and later ones fewer, so 30 leaves ample room and still
    // ends the loop if it never shows.
    for (int i = 1; i <= 30; ++i) {
      storm->Approach();
      if (storm->IsVisible()) return i;
    }
    return 0;
  }
  engine::Object* Visual() { return storm->storm.get(); }
};

TEST_F(StormTest, AStageAllowsADrawFromMinusTwoToThreePlusFiveRevisitsPerPortalAndSix) {
  struct Case {
    int draw, entrances, allowed;
  };
  // The allowance is draw + 6 + 5 per entrance: -2 + 6 = 4, 3 + 6 = 9, 0 + 6 + 5 = 11 and -1 + 6 +
  // 10 = 15.
  for (const Case c : {Case{-2, 0, 4}, Case{3, 0, 9}, Case{0, 1, 11}, Case{-1, 2, 15}}) {
    for (int i = 0; i < c.entrances; ++i) {
      auto* portal = Place<boardtest::Destroyable>(i, 1, "base_Portal" + std::to_string(i));
      engine::ComponentRegistry::instance().findOrAdd(*portal->object(), "Entrance");
    }
    // Values left over from an earlier stage, so that the return to 0 below means something.
    storm->passTurnNumber = 2;
    storm->stormDistance = 3;
    testsupport::ScriptedRandom random;
    random.ints = {c.draw};
    storm->OnNewLevel();
    // The upper bound is excluded, so 4 makes 3 the highest draw.
    EXPECT_EQ(random.lastIntBound, 4) << "from -2 to 3, both included";
    EXPECT_EQ(storm->squaresVisitedAllowed, c.allowed) << c.draw << " with " << c.entrances << " entrances";
    EXPECT_EQ(storm->passTurnNumber, 0);
    EXPECT_EQ(storm->stormDistance, 0);
    // Takes this case's portals away, as the next case counts its own and places them from column
    // 0 again.
    for (int i = 0; i < c.entrances; ++i) grid->Square(i, 1)->Element()->Destroy();
  }
}

TEST_F(StormTest, NewSquaresCostNothingAndEachRevisitSpendsTheAllowanceThenBringsTheStorm) {
  NewStage(-2);  // 4 revisits allowed
  Step(2, 5);
  // The hero was placed on this square before the stage began, yet his first finished move onto it
  // still counts as new.
  Step(2, 4);
  EXPECT_EQ(storm->squaresVisitedAllowed, 4) << "two new squares";
  // Back and forth between the two known squares: one revisit per step.
  for (int step = 0; step < 6; ++step) Step(2, step % 2 ? 4 : 5);
  EXPECT_EQ(storm->squaresVisitedAllowed, 0);
  // Six revisits: four bring the allowance from 4 to 0, and the other two bring the storm half a
  // step nearer each.
  EXPECT_EQ(storm->stormDistance, 1) << "the allowance ran out two steps ago";
  Step(3, 4);
  EXPECT_EQ(storm->stormDistance, 1) << "a new square";
  Step(2, 4);
  // The allowance stays used up, so a single revisit adds another 0.5.
  EXPECT_EQ(storm->stormDistance, 1.5);
}

TEST_F(StormTest, TheFirstThreePassesOfAStageAreFreeAndEveryLaterOneBringsTheStorm) {
  NewStage();
  for (int pass = 1; pass <= 3; ++pass) world::GameContext::OnPassAction.raise();
  EXPECT_EQ(storm->stormDistance, 0);
  world::GameContext::OnPassAction.raise();
  world::GameContext::OnPassAction.raise();
  // Passes four and five add 0.5 each. The counter stops at 3, the number of free passes.
  EXPECT_EQ(storm->stormDistance, 1);
  EXPECT_EQ(storm->passTurnNumber, 3);
  NewStage();
  world::GameContext::OnPassAction.raise();
  EXPECT_EQ(storm->stormDistance, 0) << "free again on the next stage";
}

TEST_F(StormTest, TheStormWarnsFourApproachesBeforeItShowsAndComesSoonerAfterEachStorm) {
  struct Case {
    int spawns, warnAt, showAt;  // warnAt 0: no warning
  };
  // With half a step per approach the storm shows at distance 7 less one per earlier storm, but
  // not below 1: 7 takes 14 approaches, 7 - 4 = 3 takes 6, and six or seven earlier storms both
  // take 2. The warning comes four approaches sooner; with five earlier storms that would be
  // approach 0, so there is none.
  for (const Case c : {Case{0, 10, 14}, Case{1, 8, 12}, Case{4, 2, 6}, Case{5, 0, 4}, Case{6, 0, 2}, Case{7, 0, 2}}) {
    NewStage();
    // Set again for every case, because a storm that shows raises this count.
    storm->stormSpawnsNum = c.spawns;
    run.calls.clear();
    int warnedAt = 0;
    for (int i = 1; i <= c.showAt && !storm->IsVisible(); ++i) {
      storm->Approach();
      if (!run.calls.empty() && !warnedAt) warnedAt = i;
    }
    EXPECT_EQ(warnedAt, c.warnAt) << c.spawns << " storms before";
    EXPECT_TRUE(storm->IsVisible()) << c.spawns << " storms before";
    // Showing sets the distance to 7 however few approaches it took, so the rows are covered at
    // the same pace afterwards.
    EXPECT_EQ(storm->stormDistance, 7);
  }
}

TEST_F(StormTest, TheWarningShowsThePromptAndAStormBubbleOverTheHero) {
  auto* registries = engine::Object::create("Bubbles");
  auto* bubbles = registries->addComponent<world::SpeechBubbleManager>();
  bubbles->speechBubbleDict.set("SpeakBubble", std::make_shared<engine::Template>(
      nlohmann::json{{"name", "SpeakBubble"}, {"components", {{{"type", "TestStormBubble"}}}}}, "SpeakBubble", "code"));
  auto* sprites = registries->addComponent<world::SpriteManager>();
  sprites->spritesDict.set("StormIcon", "StormIcon");
  NewStage();
  // Drops what was noted so far, leaving what the approaches themselves add.
  run.calls.clear();
  // The first storm shows at the fourteenth approach, so the warning is due at the tenth and nine
  // must stay silent.
  Approaches(9);
  EXPECT_TRUE(run.calls.empty());
  storm->Approach();
  EXPECT_EQ(run.calls, Journal{"Tutorial Storm"});
  auto bubble = hero->object()->getComponentsInChildren<Bubble>();
  ASSERT_EQ(bubble.size(), 1u) << "even over the hero";
  EXPECT_EQ(bubble[0]->colour, (engine::Color{195 / 255.0f, 64 / 255.0f, 27 / 255.0f, 1}));
  EXPECT_EQ(bubble[0]->icon, "StormIcon");
  EXPECT_FALSE(storm->IsVisible());
}

TEST_F(StormTest, TheStormShowsWithItsSoundOnlyWhenTheSoundIsOn) {
  auto* audio = Visual()->getComponent<engine::AudioSource>();
  EXPECT_FALSE(Visual()->activeSelf()) << "hidden when created";
  // Silent first and then with sound, so the second round also shows that the audio source is
  // switched on again.
  for (bool sound : {false, true}) {
    run.sound = sound;
    NewStage();
    EXPECT_GT(ApproachesToShow(), 0);
    EXPECT_EQ(audio->enabled(), sound);
    EXPECT_EQ(audio->isPlaying(), sound);
    // A new stage has to hide the storm and stop its looping sound.
    world::GameContext::OnNewLevel.raise();
    EXPECT_FALSE(storm->IsVisible());
    EXPECT_FALSE(audio->isPlaying());
  }
  // Both rounds count, whether the storm was heard or not.
  EXPECT_EQ(storm->stormSpawnsNum, 2);
}

// The visual rises half a row with each approach; it covers the rows it strikes.
TEST_F(StormTest, TheVisualRisesFromTheBottomRowOfTheHerosBoard) {
  NewStage();
  ApproachesToShow();
  const float bottom = grid->Square(0, 7)->object()->worldPosition().y;
  // The height is the bottom row plus the distance less 4: 7 gives 3, and three more approaches
  // give 8.5 and so 4.5.
  EXPECT_FLOAT_EQ(Visual()->worldPosition().y, bottom + 3);
  EXPECT_FLOAT_EQ(Visual()->worldPosition().x, 0);
  Approaches(3);
  EXPECT_FLOAT_EQ(Visual()->worldPosition().y, bottom + 4.5f);
}

TEST_F(StormTest, EachApproachStrikesTheRowsItCoversFromTheBottom) {
  Place(0, 7, "bottom_Goblin");
  Place(5, 6, "second_Goblin");
  Place<boardtest::Destroyable>(1, 7, "bottom_Tree");
  Place<boardtest::Destroyable>(4, 6, "second_Tree");
  // Stands one row above those reached at distance 9, so its name must not turn up in the journal.
  Place(3, 5, "third_Goblin");
  NewStage();
  ApproachesToShow();
  EXPECT_TRUE(journal.empty()) << "distance 7 covers no row";
  struct Case {
    float distance;
    Journal blows;
  };
  // The order counts as well: the bottom row comes first, and within a row the character is struck
  // before the element, even in row 6 where the tree stands in the lower column.
  const Journal bottomRow{"bottom_Goblin TakeDamage 1000 Storm", "bottom_Tree Destroy"};
  Journal twoRows = bottomRow;
  twoRows.insert(twoRows.end(), {"second_Goblin TakeDamage 1000 Storm", "second_Tree Destroy"});
  // The rows covered are the distance less 7, rounded up: 7.5 and 8 reach one row, 8.5 and 9 reach
  // two. Halves are exact in a float, so they can be compared for equality.
  for (const Case& c : {Case{7.5f, bottomRow}, Case{8, bottomRow}, Case{8.5f, twoRows}, Case{9, twoRows}}) {
    journal.clear();
    storm->Approach();
    EXPECT_EQ(storm->stormDistance, c.distance);
    EXPECT_EQ(journal, c.blows) << "at " << c.distance;
  }
}

TEST_F(StormTest, TheStormStrikesAtTheStartAndTheEndOfEveryHeroTurnButNeverBeforeItShows) {
  Place(0, 7, "bottom_Goblin");
  NewStage();
  storm->stormDistance = 8;  // not showing yet: the distance alone strikes
  world::GameContext::OnHeroTurnStart.raise();
  world::GameContext::OnHeroTurnEnd.raise();
  // One blow for the start of the turn and one for its end.
  EXPECT_EQ(journal, (Journal{"bottom_Goblin TakeDamage 1000 Storm", "bottom_Goblin TakeDamage 1000 Storm"}));
  journal.clear();
  NewStage();
  world::GameContext::OnHeroTurnStart.raise();
  world::GameContext::OnHeroTurnEnd.raise();
  EXPECT_TRUE(journal.empty()) << "a new stage starts the storm afar";
  storm->object()->setActive(false);
  // Distance 8 struck the bottom row above, so the silence that follows comes from the disabled
  // storm and not from its distance.
  storm->stormDistance = 8;
  world::GameContext::OnHeroTurnEnd.raise();
  world::GameContext::OnPassAction.raise();
  EXPECT_TRUE(journal.empty()) << "a disabled storm hears nothing";
}

// An object covering several squares of the rows is struck once, and one already killed this
// frame (it still stands on its other squares) not at all.
TEST_F(StormTest, EachObjectOfTheCoveredRowsIsStruckOnceAndTheDeadNotAgain) {
  // Covers four squares in rows 6 and 7, which a plain walk over the squares would strike four
  // times; the house covers two.
  Place<boardtest::Enormous>(0, 6, "wide_Troll", {2, 2});
  Place<boardtest::Destroyable>(3, 6, "tall_House", {1, 2});
  auto* dead = Place(5, 7, "dead_Goblin");
  dead->object()->addComponent<world::IsAlive>()->healthPoints = 0;
  NewStage();
  // Covers two rows, so the lower and the upper squares of both large objects are in reach.
  storm->stormDistance = 9;
  storm->DealDamage();
  EXPECT_EQ(journal, (Journal{"wide_Troll TakeDamage 1000 Storm", "tall_House Destroy"}));
}

TEST_F(StormTest, ACharacterKilledByTheStormIsReportedKilledByTheStorm) {
  auto* goblin = Place(1, 7, "bottom_Goblin");
  // The maximum is set before "Spawn" is fired. A blow of 1000 goes far beyond 5, and health ends
  // at 0 instead of below it.
  goblin->object()->addComponent<world::IsAlive>()->healthPointsMax = 5;
  goblin->FireEvent("Spawn");
  NewStage();
  storm->stormDistance = 7.5f;
  storm->DealDamage();
  EXPECT_EQ(goblin->object()->getComponent<world::IsAlive>()->Health(), 0);
  // The death is the last thing written down, after the blow that caused it.
  EXPECT_EQ(journal.back(), "bottom_Goblin killed by Storm");
}

TEST_F(StormTest, OnBossAndAwardStagesNeitherRevisitsNorPassesBringTheStorm) {
  for (bool boss : {true, false}) {
    run.boss = boss;
    run.award = !boss;
    NewStage(-2);
    // With nothing left of the allowance, the third step, a revisit, would bring the storm on an
    // ordinary stage.
    storm->squaresVisitedAllowed = 0;
    Step(2, 5);
    Step(2, 4);
    Step(2, 5);
    for (int pass = 0; pass < 6; ++pass) world::GameContext::OnPassAction.raise();
    // Twenty direct approaches would be enough to show a first storm, so Approach() itself has to
    // hold back on these stages.
    Approaches(20);
    EXPECT_EQ(storm->stormDistance, 0);
    EXPECT_FALSE(storm->IsVisible());
  }
}

// The storm works on the board the hero stands on: inside a parallel world, that world's.
TEST_F(StormTest, AHeroInAParallelWorldIsStruckOnThatWorldsBottomRows) {
  Place(0, 7, "main_Goblin");
  world::GridWorld* mainGrid = grid;
  // Place() uses this field, so from here on objects go to the smaller board of five columns and
  // four rows, whose bottom row is 3.
  grid = board(5, 4);
  grid->object()->localPosition = {30, 10.5f, 0};
  Place(4, 3, "world_Goblin");
  ASSERT_TRUE(grid->PlaceInGameEntity(grid->Square(2, 1), hero));
  NewStage();
  ApproachesToShow();
  storm->Approach();
  // Distance 7.5 covers one row. The goblin on the main board also stands on a bottom row, and its
  // absence here shows which board was struck.
  EXPECT_EQ(journal, Journal{"world_Goblin TakeDamage 1000 Storm"});
  // Row 3 lies 3 below the board's origin at 10.5, and distance 7.5 puts the visual 3.5 above that
  // row.
  EXPECT_FLOAT_EQ(Visual()->worldPosition().y, 10.5f - 3 + 3.5f);
  EXPECT_TRUE(mainGrid->Square(0, 7)->Character());
}

}  // namespace
