/*
 * Plays three boss introductions on one board and measures, in game time, how long each holds the
 * turn before handing it back. A table gives each case its set-up, its length and its sounds, and
 * a single loop runs them all, clearing the logs before a case and the characters after it. Sounds
 * played once are heard through the run's context, while the boss music is looked up in the
 * recorded audio backend.
 */
#include "engine/sound/RecordingAudioBackend.h"
#include "engine/objects/Resources.h"
#include "engine/objects/Runtime.h"
#include "services/SoundManager.h"
#include "turn/TurnFixture.h"
#include "turn/intros/GoblinChiefIntro.h"
#include "turn/intros/MadWizardIntro.h"
#include "turn/intros/RaccusBrexIntro.h"

namespace turntest {
namespace {

using Kind = engine::RecordingAudioBackend::Kind;

// The run around the boss, hearing the sounds played once.
struct ListeningGame : FakeGameContext {
  Journal played;
  void PlaySingle(const engine::ClipRef& clip) override { played.push_back(clip.id); }
  // Goes into the same journal as the clips, so the test also pins that the music stops before the
  // first voice.
  void StopMusic() override { played.push_back("StopMusic"); }
};

class BossIntroductionTest : public TurnTest {
 protected:
  ListeningGame run;
  world::ScopedGameContext scopedRun{run};
  engine::RecordingAudioBackend backend;
  engine::ScopedAudioBackend scopedBackend{backend};
  world::GridWorld* grid = Board(6, 8);
  services::SoundManager* sound = nullptr;

  BossIntroductionTest() {
    auto manager = engine::Resources::loadTemplate("Scenes/SoundManager");
    // Stays null when the template does not load, which the test asserts before anything else.
    sound = manager ? manager->instantiate()->getComponent<services::SoundManager>() : nullptr;
  }

  static engine::ClipRef Clip(const std::string& id) { return engine::ClipRef{id, nullptr}; }

  template <class Intro>
  Intro* Boss() {
    auto* boss = Computer(grid, 2, 2, {"test_Boss"});
    return boss->object()->addComponent<Intro>();
  }

  // Seconds from the stage's notification to the hand-back of the turn.
  double PlayIntroduction() {
    const double start = engine::Time::time();
    turn::GameControllerSignals::OnNewLevel.raise();
    // The turn must be taken while the signal is being raised, before any frame is driven. The
    // caller has to empty the calls first, as the whole journal is compared.
    EXPECT_EQ(controller.calls, Journal{"NotHeroTurn"});
    EXPECT_TRUE(driver.runUntil([this] { return controller.calls.back() == "NewTurn"; }, 20, "the hand-back"));
    return engine::Time::time() - start;
  }

  // The boss music started at full volume, without a fade, before the hand-back.
  void ExpectBossMusicAtOnce() {
    auto plays = backend.callsOf(Kind::Play);
    ASSERT_FALSE(plays.empty());
    EXPECT_EQ(plays.back().clip, "BossMusic");
    EXPECT_GT(plays.back().volume, 0.0f);
  }
};

TEST_F(BossIntroductionTest, EachIntroductionHandsTheTurnBackAfterItsStepsWithTheBossMusic) {
  ASSERT_NE(sound, nullptr);
  const struct {
    const char* name;
    std::function<void()> make;
    double seconds;
    Journal sounds;
  } cases[] = {
      {"goblin chief",
       [this] {
         Computer(grid, 4, 4, {"forest_Goblin"});
         auto* intro = Boss<turn::GoblinChiefIntro>();
         intro->goblinSound = Clip("goblin");
         intro->bossSound = Clip("chief");
       },
       10.3, {"StopMusic", "goblin", "chief"}},
      {"mad wizard",
       [this] {
         Computer(grid, 4, 4, {"village_Guard"});
         auto* intro = Boss<turn::MadWizardIntro>();
         intro->guardSound = Clip("guard");
         intro->bossFirstSound = Clip("first");
         intro->bossSecondSound = Clip("second");
       },
       12, {"StopMusic", "guard", "first", "second"}},
      {"raccus brex",
       [this] {
         auto* intro = Boss<turn::RaccusBrexIntro>();
         intro->bossSound1 = Clip("one");
         intro->bossSound2 = Clip("two");
         intro->bossSound3 = Clip("three");
       },
       7.75, {"StopMusic", "one", "two", "three"}},
      {"goblin chief without a goblin: the question is heard, not seen",
       [this] {
         // No goblin stands on the board, yet the length and the sounds equal those of the first
         // case.
         auto* intro = Boss<turn::GoblinChiefIntro>();
         intro->goblinSound = Clip("goblin");
         intro->bossSound = Clip("chief");
       },
       10.3, {"StopMusic", "goblin", "chief"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.make();
    // Cleared after the set-up, so that only what the introduction itself does is compared.
    controller.calls.clear();
    run.played.clear();
    backend.clear();
    // One and a half frame steps of tolerance: a hand-back one frame early or late passes, two
    // frames off fails.
    EXPECT_NEAR(PlayIntroduction(), c.seconds, 1.5 * engine::FrameDriver::kStep);
    EXPECT_EQ(run.played, c.sounds);
    ExpectBossMusicAtOnce();
    // Walks a copy, because removing a character changes the manager's own list during the loop.
    for (const auto& character : std::vector(manager->IACharacters()))
      if (character) {
        manager->RemoveIACharacter(character.get());
        character->Destroy();
      }
    // The next case puts its boss on the same square (2, 2) and raises the same signal, so the old
    // ones must be gone by then.
    runtime.destroyPending();
  }
}

}  // namespace
}  // namespace turntest
