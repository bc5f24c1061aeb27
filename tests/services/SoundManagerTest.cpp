/*
 * Drives the sound manager frame by frame against a recording audio backend and a scripted random
 * source, then checks which clips were played, at what pitch and volume, and when. The fixture
 * puts both in place, loads the manager from its scene template, and steps the frame driver so
 * that fades and routines advance. The sound and music switches go through the saved preferences,
 * and environment music through the level manager's event.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/time/FrameDriver.h"
#include "engine/base/Log.h"
#include "engine/time/Random.h"
#include "engine/sound/RecordingAudioBackend.h"
#include "engine/objects/Runtime.h"
#include "engine/base/ScopeExit.h"
#include "engine/sound/SoundLibrary.h"
#include "engine/objects/EngineComponents.h"
#include "engine/objects/Resources.h"
#include "services/PreferencesHelper.h"
#include "services/ServicesComponents.h"
#include "services/SoundManager.h"
#include "support/TempDataFolder.h"
#include "world/RunSeed.h"
#include "world/WorldComponents.h"
#include "world/level/LevelHelper.h"
#include "world/level/LevelManager.h"

using engine::RecordingAudioBackend;
using services::PreferencesHelper;
using services::SoundManager;
using Kind = RecordingAudioBackend::Kind;

namespace {

// Hands out given draws in turn (the lower bound once they run out) and notes the ranges asked.
class RecordingRandom : public engine::RandomSource {
 public:
  std::vector<float> floats;
  std::vector<int> ints;
  std::vector<std::pair<float, float>> floatRanges;
  // The upper end is exclusive here and inclusive in the float overload, so a list of two clips
  // must ask for 0 and 2.
  int range(int minInclusive, int maxExclusive) override {
    lastIntRange = {minInclusive, maxExclusive};
    return ints.empty() ? minInclusive : take(ints);
  }
  float range(float minInclusive, float maxInclusive) override {
    floatRanges.emplace_back(minInclusive, maxInclusive);
    return floats.empty() ? minInclusive : take(floats);
  }
  std::pair<int, int> lastIntRange{};

 private:
  template <class T>
  static T take(std::vector<T>& v) {
    T x = v.front();
    v.erase(v.begin());
    return x;
  }
};

class SoundManagerTest : public ::testing::Test {
 protected:
  SoundManagerTest() {
    engine::registerEngineComponents();
    world::registerWorldComponents();
    services::registerServicesComponents();
  }

  // The manager as the pack authors it: both sources, every sound and music the code names.
  SoundManager* makeManager() {
    auto t = engine::Resources::loadTemplate("Scenes/SoundManager");
    return t ? t->instantiate()->getComponent<SoundManager>() : nullptr;
  }
  std::vector<std::string> lines(Kind kind, const std::string& voice) const {
    std::vector<std::string> out;
    for (const auto& call : backend.callsOf(kind))
      if (call.voice == voice) out.push_back(call.clip);
    return out;
  }
  std::string musicClip() const {
    const auto& clip = manager->MusicSource().clip;
    return clip ? clip->id : "";
  }

  testsupport::TempDataFolder folder;
  // Members are destroyed in reverse order, so the runtime and its objects go while the backend
  // and the random source still exist.
  RecordingAudioBackend backend;
  engine::ScopedAudioBackend scoped{backend};
  RecordingRandom random;
  engine::ScopedRandom scopedRandom{random};
  engine::Runtime runtime;
  engine::FrameDriver driver{runtime};
  SoundManager* manager = nullptr;

  void SetUp() override {
    driver.step();
    manager = makeManager();
    ASSERT_TRUE(manager);
  }
};

TEST_F(SoundManagerTest, TheFirstManagerStaysAcrossScenesAndALaterCopyDestroysItself) {
  EXPECT_EQ(SoundManager::instance, manager);
  EXPECT_TRUE(manager->object()->persistent);
  EXPECT_FLOAT_EQ(manager->musicVolume, 0.75f);  // the music source's authored volume
  // A handle turns empty once its object is destroyed, which a raw pointer could not show.
  engine::Handle<SoundManager> copy = makeManager();
  driver.step();
  EXPECT_EQ(SoundManager::instance, manager);
  EXPECT_FALSE(copy);
  runtime.clearScene();
  EXPECT_EQ(SoundManager::instance, manager);
  // The copy does not listen either: one switch change, one reaction.
  PreferencesHelper::SaveMusicIsEnabled(false);
  EXPECT_EQ(backend.callsOf(Kind::Stop).size(), 0u);  // nothing was playing
}

TEST_F(SoundManagerTest, EffectsPlayByIdAtAPitchDrawnBetweenBothEndsIncluded) {
  random.floats = {0.95f, 1.05f};
  manager->PlayGameSound("Click");
  manager->PlayGameSound("PickupLoot");
  // An unknown id plays nothing and draws no pitch, which is why only two ranges are recorded for
  // three calls.
  manager->PlayGameSound("NoSuchSound");
  ASSERT_EQ(random.floatRanges.size(), 2u);
  EXPECT_EQ(random.floatRanges[0], std::make_pair(0.95f, 1.05f));
  EXPECT_EQ(backend.lines(), (std::vector<std::string>{"PlayOneShot(efx, Click, 0.95)",
                                                       "PlayOneShot(efx, PickupLoot, 1.05)"}));
  backend.clear();
  // No pitch is drawn here: with the queue used up, a draw from 0.95 to 1.05 would give 0.95, not
  // the 1.00 expected.
  manager->PlaySingle(engine::SoundLibrary::clip("Miss"));
  manager->PlaySingle(engine::SoundLibrary::clip("Miss"), 0.5f);
  EXPECT_EQ(backend.lines(), (std::vector<std::string>{"PlayOneShot(efx, Miss, 1.00)",
                                                       "PlayOneShot(efx, Miss, 0.50)"}));
}

TEST_F(SoundManagerTest, RandomizeSfxDrawsOneClipOfTheListAndAnEmptyListPlaysNothing) {
  const std::vector<services::AudioClip> clips = {engine::SoundLibrary::clip("Back"),
                                                  engine::SoundLibrary::clip("Move")};
  // Index 1 of the two clips is Move; the upper bound of 2 is the size of the list.
  random.ints = {1};
  random.floats = {1.05f};
  manager->RandomizeSfx(clips);
  EXPECT_EQ(random.lastIntRange, std::make_pair(0, 2));
  EXPECT_EQ(backend.lines(), (std::vector<std::string>{"PlayOneShot(efx, Move, 1.05)"}));
  backend.clear();
  engine::LogCapture log;
  manager->RandomizeSfx({});
  EXPECT_TRUE(backend.calls().empty());
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "RandomizeSfx"));
}

TEST_F(SoundManagerTest, WithSoundOffEffectsAreSilentAndComeBackWhenItIsOn) {
  PreferencesHelper::SaveSoundIsEnabled(false);
  manager->PlayGameSound("Click");
  manager->PlaySingle(engine::SoundLibrary::clip("Click"));
  manager->RandomizeSfx({engine::SoundLibrary::clip("Click")});
  EXPECT_TRUE(backend.calls().empty());
  PreferencesHelper::SaveSoundIsEnabled(true);
  manager->PlayGameSound("Click");
  // One call, not four: effects asked for while the sound was off are dropped, not kept for later.
  EXPECT_EQ(backend.callsOf(Kind::PlayOneShot).size(), 1u);

  // A manager created while the switch is off starts silent.
  PreferencesHelper::SaveSoundIsEnabled(false);
  manager->object()->destroy();
  // The old manager has to be gone before the next is made, or the new one would count as a later
  // copy and destroy itself.
  driver.step();
  manager = makeManager();
  EXPECT_FALSE(manager->EfxSource().enabled());
  EXPECT_TRUE(manager->MusicSource().enabled());
}

TEST_F(SoundManagerTest, TheFadeTakesAHundredFramesOutAndAHundredIn) {
  ASSERT_TRUE(manager->PlayGameMusic("HomeMusic", true));
  EXPECT_EQ(musicClip(), "HomeMusic");
  EXPECT_FLOAT_EQ(manager->MusicSource().volume(), 0.75f);
  backend.clear();

  ASSERT_TRUE(manager->PlayGameMusic("BossMusic", false));
  int framesOut = 1;  // the first step runs in the call
  while (musicClip() == "HomeMusic") {
    driver.step();
    // The step that swaps the clip is not counted, so the total is the call's own step plus 99
    // driven ones.
    if (musicClip() == "HomeMusic") ++framesOut;
  }
  EXPECT_EQ(framesOut, 100);
  auto volumes = backend.callsOf(Kind::Volume);
  ASSERT_GE(volumes.size(), 100u);
  EXPECT_NEAR(volumes[0].volume, 0.75f * (1 - 1.2f / 60), 1e-6f);
  EXPECT_GT(volumes[98].volume, 0.1f);
  EXPECT_LE(volumes[99].volume, 0.1f);
  EXPECT_EQ(lines(Kind::Play, "music"), (std::vector<std::string>{"BossMusic"}));
  EXPECT_FLOAT_EQ(backend.callsOf(Kind::Play).back().volume, 0.0f);
  EXPECT_TRUE(backend.callsOf(Kind::Play).back().loop);

  int framesIn = 0;
  while (manager->MusicSource().volume() < 0.75f) {
    driver.step();
    ++framesIn;
  }
  EXPECT_EQ(framesIn, 100);
  EXPECT_FLOAT_EQ(manager->MusicSource().volume(), 0.75f);
  const auto last = backend.callsOf(Kind::Volume);
  // The volume before the last is still under 0.66, so the final step jumps to the full 0.75
  // instead of creeping up to it.
  EXPECT_LT(last[last.size() - 2].volume, 0.65f + 0.01f);
}

TEST_F(SoundManagerTest, ASecondFadeCancelsTheFirstAndStartsFromTheCurrentVolume) {
  manager->PlayGameMusic("HomeMusic", true);
  manager->PlayGameMusic("BossMusic", false);
  // With the step made in the call this is 31 steps, so the volume has come down to about 0.75 *
  // 0.98^31 = 0.40.
  driver.step(30);
  const float reached = manager->MusicSource().volume();
  manager->PlayGameMusic("Env_DefaultMusic", false);
  EXPECT_NEAR(manager->MusicSource().volume(), reached * (1 - 1.2f / 60), 1e-6f);
  // Long enough for the rest of the way out and the 100 frames in. BossMusic is missing from the
  // plays because its fade was cancelled before the swap.
  driver.step(400);
  EXPECT_EQ(lines(Kind::Play, "music"), (std::vector<std::string>{"HomeMusic", "Env_DefaultMusic"}));
  EXPECT_FLOAT_EQ(manager->MusicSource().volume(), 0.75f);
}

TEST_F(SoundManagerTest, AnUnknownMusicAnswersFalseAndLeavesTheMusicPlaying) {
  manager->PlayGameMusic("HomeMusic", true);
  backend.clear();
  // An unknown id begins no fade, so ten frames bring no backend call.
  EXPECT_FALSE(manager->PlayGameMusic("Env_Nowhere", false));
  driver.step(10);
  EXPECT_TRUE(backend.calls().empty());
  EXPECT_TRUE(manager->MusicSource().isPlaying());
}

TEST_F(SoundManagerTest, StopMusicAlsoStopsAFadeOnItsWay) {
  manager->PlayGameMusic("HomeMusic", true);
  manager->PlayGameMusic("BossMusic", false);
  driver.step(20);
  manager->StopMusic();
  // More than the 200 frames a whole fade needs, so a surviving one would have started BossMusic
  // by now.
  driver.step(300);
  EXPECT_FALSE(manager->MusicSource().isPlaying());
  EXPECT_EQ(lines(Kind::Play, "music"), (std::vector<std::string>{"HomeMusic"}));
}

TEST_F(SoundManagerTest, TheEnvironmentsMusicPlaysOnAChangeAndDefaultsWhenItHasNone) {
  // Outside a run there is no environment: the default music.
  manager->PlayGameMusic("HomeMusic", true);
  // The raised name alone does not choose the music: with no run going, Forest still gives the
  // default. The 250 frames cover both halves of the fade.
  world::LevelManager::OnEnvironmentChange.raise("Forest");
  driver.step(250);
  EXPECT_EQ(musicClip(), "Env_DefaultMusic");

  // The run's first stage opens the forest, which has music of its own.
  world::RunSeed seed(1, "base_SimpleAdventurer", "Forest", "forest_GoblinChief", 3, 4);
  world::LevelManager levels;
  levels.NewLevel(1);
  ASSERT_EQ(levels.CurrentEnvironment(), "Forest");
  driver.step(250);
  EXPECT_EQ(musicClip(), "Env_Forest");

  // Once every boss is beaten the award stage plays its own music: the manager leaves it.
  levels.BossWin(nullptr);
  ASSERT_TRUE(world::LevelHelper::IsAwardLevel());
  manager->PlayGameMusic("HomeMusic", true);
  world::LevelManager::OnEnvironmentChange.raise("Forest");
  driver.step(250);
  EXPECT_EQ(musicClip(), "HomeMusic");
}

TEST_F(SoundManagerTest, WithMusicOffTheSourceTakesNewClipsSilentlyAndPlaysThemWhenOnAgain) {
  manager->PlayGameMusic("HomeMusic", true);
  PreferencesHelper::SaveMusicIsEnabled(false);
  EXPECT_FALSE(manager->MusicSource().enabled());
  EXPECT_FALSE(manager->MusicSource().isPlaying());
  manager->PlayGameMusic("BossMusic", true);
  EXPECT_EQ(musicClip(), "BossMusic");
  EXPECT_EQ(lines(Kind::Play, "music"), (std::vector<std::string>{"HomeMusic"}));
  // Switching on starts the clip the source holds now, BossMusic, and not the one that was cut
  // off.
  PreferencesHelper::SaveMusicIsEnabled(true);
  EXPECT_EQ(lines(Kind::Play, "music"), (std::vector<std::string>{"HomeMusic", "BossMusic"}));
  EXPECT_TRUE(manager->MusicSource().isPlaying());
}

TEST_F(SoundManagerTest, PlayMusicStopsOtherRoutinesAndALocalGuardStillReleasesWhatTheyHeld) {
  // A routine another part runs on the manager marks something busy (the hero, say) and
  // means to release it after a while; new music stops it early.
  bool busy = false;
  // The lambda captures nothing and takes a pointer, because a coroutine copies its parameters
  // into its frame but not the captures of its lambda.
  auto celebrate = [](bool* busy) -> engine::Routine {
    *busy = true;
    // Stopping the routine destroys its frame, and with it this guard, so the flag is cleared even
    // though the wait never ends.
    engine::ScopeExit release([busy] { *busy = false; });
    co_await engine::WaitSeconds{1.5};
  };
  auto handle = manager->startRoutine(celebrate(&busy));
  driver.step(10);
  EXPECT_TRUE(busy);
  manager->PlayGameMusic("HomeMusic", false);
  EXPECT_FALSE(handle.running());
  EXPECT_FALSE(busy);

  // Called from inside such a routine, it runs on to its next wait before it stops.
  std::vector<std::string> steps;
  auto bossWin = [](SoundManager* m, std::vector<std::string>* steps) -> engine::Routine {
    co_await engine::WaitSeconds{0.5};
    // The routine making this call cannot be destroyed while it is running, so it goes on to the
    // next co_await and is not resumed from there.
    m->PlayEnvironmentMusic();
    steps->push_back("after the music");
    co_await engine::NextFrame{};
    steps->push_back("never");
  };
  manager->startRoutine(bossWin(manager, &steps));
  driver.runFor(1);
  EXPECT_EQ(steps, (std::vector<std::string>{"after the music"}));
}

}  // namespace
