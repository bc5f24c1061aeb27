/*
 * Drives an AudioSource against a backend that records its calls as text, then runs the mixer
 * backend on SDL's dummy driver and on a driver that does not exist. The source tests compare the
 * whole list of recorded lines, so a call too many fails them as surely as a missing one. The
 * mixer tests check that calls are accepted with no device open, and what is taken up again once
 * one opens.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include "engine/sound/AudioSource.h"
#include "engine/time/FrameDriver.h"
#include "engine/base/Log.h"
#include "engine/sound/MixerAudioBackend.h"
#include "engine/sound/RecordingAudioBackend.h"
#include "engine/objects/Runtime.h"
#include "support/ScopedEnvironment.h"

using engine::AudioSource;
using Kind = engine::RecordingAudioBackend::Kind;

namespace {

// Makes a constant signal at 100 samples a second, so the length is easy to reckon: 0.5 seconds
// gives 50 samples.
engine::ClipPtr clipOf(const std::string& id, double seconds = 1) {
  return std::make_shared<engine::AudioClip>(
      engine::AudioClip{id, 100, std::vector<float>(std::size_t(seconds * 100), 0.1f)});
}

class AudioSourceTest : public ::testing::Test {
 protected:
  // The order matters: scoped refers to backend, and members are destroyed in reverse, so the
  // runtime ends first, then scoped, and the backend last.
  engine::RecordingAudioBackend backend;
  engine::ScopedAudioBackend scoped{backend};
  engine::Runtime runtime;
  engine::FrameDriver driver{runtime};
  AudioSource* source = engine::Object::create("music")->addComponent<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysItsClipAndOneShotsAtItsPitchAndVolume) {
  source->clip = clipOf("Song");
  source->loop = true;
  // Neither setter leaves a line when called before play(); the volume change made while the clip
  // plays does.
  source->setVolume(0.5f);
  source->setPitch(1.5f);
  source->play();
  source->playOneShot(clipOf("Click"), 0.5f);
  // Above the range: the backend is told 1.00, not 2.
  source->setVolume(2);
  source->stop();
  EXPECT_EQ(backend.lines(), (std::vector<std::string>{"Play(music, Song, 1.50, loop)",
                                                       "PlayOneShot(music, Click, 1.50)",
                                                       "Volume(music, 1.00)", "Stop(music)"}));
  // The recorded line leaves the volume out, so it is read from the call itself: 0.5 of the source
  // times 0.5 of the one-shot.
  EXPECT_FLOAT_EQ(backend.calls()[1].volume, 0.25f);
}

TEST_F(AudioSourceTest, ADisabledSourceTakesAClipButPlaysNothingAndDisablingStopsIt) {
  source->clip = clipOf("Song");
  source->play();
  EXPECT_TRUE(source->isPlaying());
  source->setEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  source->clip = clipOf("Other");
  source->play();
  source->playOneShot(clipOf("Click"));
  EXPECT_EQ(source->clip->id, "Other");
  EXPECT_EQ(backend.lines(), (std::vector<std::string>{"Play(music, Song, 1.00)", "Stop(music)"}));
}

// A board object's own sound: it starts whenever the source is enabled and stops when it is not.
TEST_F(AudioSourceTest, AClipToPlayOnEnableStartsAtEveryEnable) {
  auto* fire = engine::Object::create("fire");
  // Inactive while it is set up, so that the first enable comes only after loop and playOnEnable
  // are filled in.
  fire->setActive(false);
  auto* crackle = fire->addComponent<AudioSource>();
  crackle->loop = true;
  crackle->playOnEnable = {"Crackle", clipOf("Crackle")};
  fire->setActive(true);
  crackle->setEnabled(false);
  crackle->setEnabled(true);
  EXPECT_EQ(backend.lines(), (std::vector<std::string>{"Play(fire, Crackle, 1.00, loop)", "Stop(fire)",
                                                       "Play(fire, Crackle, 1.00, loop)"}));
}

TEST_F(AudioSourceTest, AClipPlayedOnceEndsAfterItsLengthAtItsPitch) {
  source->clip = clipOf("Short", 0.5);
  // At double pitch the half second lasts 0.25 seconds: still playing after 0.2, over after 0.3.
  source->setPitch(2);
  source->play();
  driver.runFor(0.2);
  EXPECT_TRUE(source->isPlaying());
  driver.runFor(0.1);
  EXPECT_FALSE(source->isPlaying());
}

TEST(MixerAudioBackendTest, PlaysOnTheDummyDeviceAndIsSilentWithoutADevice) {
  {
    // The block ends this mixer before the environment value it was opened with, and both before
    // the next driver name is set.
    testsupport::ScopedEnvironment env(testsupport::ScopedEnvironment::Values{{"SDL_AUDIODRIVER", "dummy"}});
    engine::MixerAudioBackend mixer;
    ASSERT_TRUE(mixer.isOpen());
    auto music = mixer.openVoice("music");
    auto efx = mixer.openVoice("efx");
    mixer.play(music, clipOf("Song"), 1, 0.5f, true);
    // Twenty overlapping one-shots at pitches from 0.90 to 1.09; nothing is asserted about them,
    // the calls only have to return.
    for (int i = 0; i < 20; ++i) mixer.playOneShot(efx, clipOf("Click"), 0.9f + i * 0.01f, 1);
    mixer.setPitch(music, 1.2f);
    mixer.setVolume(music, 0.2f);
    mixer.stop(music);
  }
  testsupport::ScopedEnvironment env(testsupport::ScopedEnvironment::Values{{"SDL_AUDIODRIVER", "no-such-driver"}});
  // Capturing starts before the mixer is built, so the single warning expected covers its
  // construction and the three calls after it.
  engine::LogCapture log;
  engine::MixerAudioBackend mixer;
  EXPECT_FALSE(mixer.isOpen());
  auto voice = mixer.openVoice("music");
  mixer.play(voice, clipOf("Song"), 1, 1, true);
  mixer.playOneShot(voice, clipOf("Click"), 1, 1);
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "No sound"));
}

TEST(MixerAudioBackendTest, AStartedLaterDeviceGoesOnWithTheLoopedClipsAskedBefore) {
  testsupport::ScopedEnvironment env(testsupport::ScopedEnvironment::Values{{"SDL_AUDIODRIVER", "dummy"}});
  engine::MixerAudioBackend mixer(engine::MixerAudioBackend::Start::Later);
  EXPECT_FALSE(mixer.isOpen());
  auto music = mixer.openVoice("music");
  auto efx = mixer.openVoice("efx");
  mixer.play(music, clipOf("Song"), 1, 0.5f, true);
  // Not looped, so it is dropped instead of being played late when the device opens.
  mixer.play(efx, clipOf("Click"), 1, 1, false);
  mixer.open();
  ASSERT_TRUE(mixer.isOpen());
  // The voice is used as SDL_mixer's channel number, which lets the test ask the library itself
  // instead of the backend.
  EXPECT_TRUE(Mix_Playing(music));
  EXPECT_FALSE(Mix_Playing(efx));
  mixer.open();  // once only: the music is not started again
  EXPECT_TRUE(Mix_Playing(music));
}

}  // namespace
