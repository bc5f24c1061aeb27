/*
 * Checks how sounds are made from parameters and JSON records: note names become frequencies,
 * tones and tunes become samples, and pitch resamples them. Waves are not compared sample by
 * sample but measured, by their length, their peak and their count of rising zero crossings. The
 * last test loads every sound of the library, so a broken record in its table fails here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/sound/ClipSynth.h"
#include "engine/base/Log.h"
#include "engine/sound/SoundLibrary.h"

using engine::ClipSynth;
using engine::ToneParams;
using engine::Waveform;

namespace {

// The largest distance from zero on either side; 0 for no samples, which is how a rest is
// recognized.
float peak(const std::vector<float>& samples) {
  float p = 0;
  for (float s : samples) p = std::max(p, std::abs(s));
  return p;
}

// Zero crossings upwards in a window: about the frequency times the window's length.
int risingCrossings(const std::vector<float>& s, std::size_t from, std::size_t to) {
  int n = 0;
  // Each step looks at the sample before it, so the window starts one later and never reads ahead
  // of from.
  for (std::size_t i = from + 1; i < to; ++i)
    if (s[i - 1] < 0 && s[i] >= 0) ++n;
  return n;
}

TEST(ClipSynthTest, NoteNamesGiveEqualTemperedFrequencies) {
  struct Case {
    const char* name;
    float hz;
  };
  // Each semitone is a factor of 2^(1/12) from A4 = 440: C4 lies nine below, 440 * 2^(-9/12) =
  // 261.63, and Bb4 one above, 466.16.
  for (const Case& c : {Case{"A4", 440.0f}, Case{"A3", 220.0f}, Case{"C4", 261.63f},
                        Case{"F#4", 369.99f}, Case{"Bb4", 466.16f}, Case{"C0", 16.35f}}) {
    auto hz = ClipSynth::noteFrequency(c.name);
    ASSERT_TRUE(hz) << c.name;
    EXPECT_NEAR(*hz, c.hz, 0.01f) << c.name;
  }
  // Each breaks the form in its own way: nothing at all, an unknown letter, no octave, a sharp
  // without an octave, two octave digits, a small letter, a stray character.
  for (const char* bad : {"", "H4", "A", "A#", "A10", "a4", "C#x"})
    EXPECT_FALSE(ClipSynth::noteFrequency(bad)) << bad;
}

TEST(ClipSynthTest, ATonesLengthVolumeAndPitchFollowItsParameters) {
  ToneParams params;
  params.waveform = Waveform::Square;
  params.frequency = 441;
  params.duration = 0.5f;
  params.volume = 0.4f;
  // No rise, fall or fade and a full hold level, so the gain stays at 1 and the peak is the volume
  // alone.
  params.envelope = {0, 0, 1, 0};
  auto clip = ClipSynth::tone("beep", params);
  EXPECT_EQ(clip.samples.size(), std::size_t(ClipSynth::kSampleRate / 2));
  EXPECT_NEAR(peak(clip.samples), 0.4f, 1e-6f);
  // 441 Hz for half a second is 220.5 periods, hence 220 with a little room for the edges.
  EXPECT_NEAR(risingCrossings(clip.samples, 0, clip.samples.size()), 220, 2);

  params.sweepTo = 1764;  // a linear slide: about 772 Hz on average in the first half, 1433 in the second
  auto swept = ClipSynth::tone("sweep", params);
  const auto half = swept.samples.size() / 2;
  // Each half lasts a quarter of a second: 772 * 0.25 = 193 crossings, then 1433 * 0.25 = 358.
  EXPECT_NEAR(risingCrossings(swept.samples, 0, half), 193, 3);
  EXPECT_NEAR(risingCrossings(swept.samples, half, swept.samples.size()), 358, 3);
}

TEST(ClipSynthTest, TheEnvelopeRisesHoldsAndFadesToSilence) {
  // For a tone of one second: up to 1 by 0.1, down to 0.5 by 0.2, held until 0.8, then faded out.
  // At 0.15 the fall is half done, 0.75; at 0.9 the fade is half done, 0.25.
  engine::Envelope e{0.1f, 0.1f, 0.5f, 0.2f};
  EXPECT_FLOAT_EQ(e.gain(0, 1), 0);
  EXPECT_FLOAT_EQ(e.gain(0.05f, 1), 0.5f);
  EXPECT_FLOAT_EQ(e.gain(0.1f, 1), 1);
  EXPECT_FLOAT_EQ(e.gain(0.15f, 1), 0.75f);
  EXPECT_FLOAT_EQ(e.gain(0.5f, 1), 0.5f);
  EXPECT_NEAR(e.gain(0.9f, 1), 0.25f, 1e-5f);
  EXPECT_FLOAT_EQ(e.gain(1, 1), 0);
}

TEST(ClipSynthTest, NoiseIsTheSameForTheSameIdAndATuneIsItsNotesInTurn) {
  ToneParams noise;
  noise.waveform = Waveform::Noise;
  EXPECT_EQ(ClipSynth::tone("hiss", noise).samples, ClipSynth::tone("hiss", noise).samples);
  EXPECT_NE(ClipSynth::tone("hiss", noise).samples, ClipSynth::tone("other", noise).samples);

  // The tempo is in beats a minute, so 120 makes a beat half a second. "-" is a rest, and a note
  // without a length, like "A5", takes one beat.
  auto tune = ClipSynth::fromJson("tune", {{"tempo", 120}, {"notes", {"A4:1", "-:2", "A5"}}});
  ASSERT_TRUE(tune);
  // Four beats of half a second; the rest is silent.
  EXPECT_EQ(tune->samples.size(), std::size_t(ClipSynth::kSampleRate * 2));
  const std::size_t beat = ClipSynth::kSampleRate / 2;
  // Exactly zero over beats two and three: the first note must not ring on into the rest.
  EXPECT_EQ(peak({tune->samples.begin() + beat, tune->samples.begin() + 3 * beat}), 0.0f);
  EXPECT_GT(peak({tune->samples.begin(), tune->samples.begin() + beat}), 0.1f);
}

TEST(ClipSynthTest, BrokenRecordsAreLoggedErrorsAndMakeNoClip) {
  // One fault to a record. The JSON library reads a braced list of pairs that begin with strings
  // as an object; the last case is an array, so no record at all.
  const nlohmann::json cases[] = {
      {{"waveform", "organ"}},
      {{"duration", 0}},
      {{"notes", {"Z9:1"}}},
      {{"notes", nlohmann::json::array()}},
      {{"frequency", "high"}},
      nlohmann::json::array(),
  };
  for (const auto& record : cases) {
    // A new capture for each record, so that one record's error cannot pass for another's.
    engine::LogCapture log;
    EXPECT_FALSE(ClipSynth::fromJson("bad", record)) << record;
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Sound \"bad\"")) << record;
  }
}

TEST(ClipSynthTest, PitchResamplesTheClip) {
  engine::AudioClip clip{"c", 100, std::vector<float>(100, 0.5f)};
  // The new length is the old one divided by the pitch and scaled by the rates: 100 / 2 = 50, 100
  // / 0.5 = 200, and 200 at twice the output rate. Pitch 0 gives an empty result.
  EXPECT_EQ(clip.resampled(1, 100).size(), 100u);
  EXPECT_EQ(clip.resampled(2, 100).size(), 50u);
  EXPECT_EQ(clip.resampled(0.5f, 100).size(), 200u);
  EXPECT_EQ(clip.resampled(1, 200).size(), 200u);
  EXPECT_TRUE(clip.resampled(0, 100).empty());
  clip.samples = {0, 1};
  // Read at positions 0, 0.5, 1 and 1.5 with linear interpolation; the last comes to 0.5, as if a
  // 0 followed the clip.
  EXPECT_EQ(clip.resampled(0.5f, 100), (std::vector<float>{0, 0.5f, 1, 0.5f}));
}

// The library's clips are checked when read and made when first heard: the same sound.
TEST(ClipSynthTest, ADeferredClipIsTheClipMadeAtOnce) {
  const auto tune = nlohmann::json::parse(R"({"waveform": "square", "tempo": 240, "notes": ["C4:1", "-:0.5", "G4:2"]})");
  const auto made = ClipSynth::fromJson("tune", tune);
  const auto deferred = ClipSynth::deferredFromJson("tune", tune);
  ASSERT_TRUE(made && deferred);
  // A deferred clip has no samples yet. Its sound has to be asked for through heard(), not read
  // from the field.
  EXPECT_TRUE(deferred->samples.empty());
  EXPECT_EQ(deferred->heard(), made->samples);
  EXPECT_DOUBLE_EQ(deferred->lengthSeconds(), made->lengthSeconds());
  EXPECT_EQ(deferred->resampled(1.5f, 44100), made->resampled(1.5f, 44100));

  engine::LogCapture log;
  // Deferring puts off the making, not the checking: a bad note is reported when the record is
  // read.
  EXPECT_FALSE(ClipSynth::deferredFromJson("broken", nlohmann::json::parse(R"({"notes": ["H9"]})")));
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Sound \"broken\""));
}

TEST(SoundLibraryContentTest, EverySoundOfTheTableIsAClip) {
  // Starts from an empty cache, so that the clips are made while this log is listening.
  engine::SoundLibrary::clearCache();
  engine::LogCapture log;
  const auto ids = engine::SoundLibrary::ids();
  ASSERT_FALSE(ids.empty());
  for (const auto& id : ids) {
    auto clip = engine::SoundLibrary::clip(id);
    ASSERT_TRUE(clip) << id;
    EXPECT_FALSE(clip->heard().empty()) << id;
    EXPECT_LE(peak(clip->heard()), 1.0f) << id;
  }
  // Has to come before the lookup below, which logs an error on purpose.
  EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
  EXPECT_FALSE(engine::SoundLibrary::clip("NoSuchSound"));
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "No sound \"NoSuchSound\""));
}

}  // namespace
