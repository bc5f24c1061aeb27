/*
 * Builds clips sample by sample from tone or tune parameters. recipe() checks a JSON record and
 * returns a function that makes the clip; fromJson() runs it at once, while deferredFromJson()
 * stores it in the clip until the samples are asked for. Both kinds of clip end in appendNote(),
 * which multiplies the waveform by the envelope and the volume. One noise generator serves a whole
 * clip, so its state carries on from note to note.
 */
#include "engine/sound/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Noise comes from a generator seeded by the clip's id, so a clip sounds the same every run.
class NoiseSource {
 public:
  explicit NoiseSource(const std::string& id) {
    for (unsigned char c : id) state_ = (state_ ^ c) * 1099511628211ull;
    // The shifts and xors in next() would keep a zero state at zero for ever.
    if (state_ == 0) state_ = 1;
  }
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    // The top 24 bits become a fraction in 0..1, 1 excluded, which is then stretched to -1..1.
    return static_cast<float>((state_ >> 40) / double(1ull << 24)) * 2.0f - 1.0f;
  }

 private:
  std::uint64_t state_ = 14695981039346656037ull;
};

// The waveform's value at a phase in cycles (0..1).
float wave(Waveform waveform, double phase, NoiseSource& noise) {
  const double p = phase - std::floor(phase);
  switch (waveform) {
    case Waveform::Sine: return static_cast<float>(std::sin(2 * std::numbers::pi * p));
    case Waveform::Square: return p < 0.5 ? 1.0f : -1.0f;
    // Rises from -1 at phase 0 to 1 at 0.5, then falls back to -1: phase 0.25 and phase 0.75 both
    // give 0.
    case Waveform::Triangle: return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    case Waveform::Saw: return static_cast<float>(2 * p - 1);
    case Waveform::Noise: return noise.next();
  }
  return 0;
}

// Appends one note of `duration` seconds; frequency 0 is a rest.
void appendNote(std::vector<float>& out, Waveform waveform, float from, float to, float duration,
                const Envelope& envelope, float volume, NoiseSource& noise) {
  // A negative duration gives no samples, and a part of a sample is dropped: 0.2 s makes 4410.
  const auto count = static_cast<std::size_t>(std::max(0.0f, duration) * ClipSynth::kSampleRate);
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / ClipSynth::kSampleRate;
    if (from <= 0) {
      // A rest still writes its zeros, so the notes after it keep their place in time.
      out.push_back(0);
      continue;
    }
    const float frequency = to > 0 ? from + (to - from) * (t / duration) : from;
    out.push_back(wave(waveform, phase, noise) * envelope.gain(t, duration) * volume);
    // The phase is summed step by step rather than computed as frequency times t, so a sweep
    // changes the frequency without a jump in the wave.
    phase += double(frequency) / ClipSynth::kSampleRate;
  }
}

std::optional<Waveform> waveformNamed(const std::string& name) {
  if (name == "sine") return Waveform::Sine;
  if (name == "square") return Waveform::Square;
  if (name == "triangle") return Waveform::Triangle;
  if (name == "saw") return Waveform::Saw;
  if (name == "noise") return Waveform::Noise;
  return std::nullopt;
}

Envelope envelopeFrom(const nlohmann::json& record) {
  Envelope e;
  e.attack = record.value("attack", e.attack);
  e.decay = record.value("decay", e.decay);
  e.sustain = record.value("sustain", e.sustain);
  e.release = record.value("release", e.release);
  return e;
}

}  // namespace

float Envelope::gain(float t, float duration) const {
  float level;
  // With the default envelope, t = 0.035 is halfway through the decay and gives 1 - 0.3 * 0.5 =
  // 0.85. The checks for above 0 also keep a stage of no length from dividing by zero.
  if (attack > 0 && t < attack)
    level = t / attack;
  else if (decay > 0 && t < attack + decay)
    level = 1 - (1 - sustain) * ((t - attack) / decay);
  else
    level = sustain;
  const float untilEnd = duration - t;
  // The release scales whatever level was reached, so a note too short for its attack and decay
  // still fades out. In a 0.2 s note with the defaults, t = 0.175 gives 0.7 * 0.5 = 0.35.
  if (release > 0 && untilEnd < release) level *= std::max(0.0f, untilEnd / release);
  return level;
}

AudioClip ClipSynth::tone(const std::string& id, const ToneParams& params) {
  AudioClip clip{id, kSampleRate, {}};
  NoiseSource noise(id);
  appendNote(clip.samples, params.waveform, params.frequency, params.sweepTo, params.duration,
             params.envelope, params.volume, noise);
  return clip;
}

AudioClip ClipSynth::music(const std::string& id, const MusicParams& params) {
  AudioClip clip{id, kSampleRate, {}};
  NoiseSource noise(id);
  // Seconds per beat: tempo 120 gives 0.5, which also stands in for a tempo of 0 or less.
  const float beat = params.tempo > 0 ? 60.0f / params.tempo : 0.5f;
  for (const auto& [name, beats] : params.notes) {
    // An unknown name plays as a rest here; tunes from JSON have had their names checked in
    // recipe().
    const float frequency = name == "-" ? 0.0f : noteFrequency(name).value_or(0.0f);
    appendNote(clip.samples, params.waveform, frequency, 0, beats * beat, params.envelope,
               params.volume, noise);
  }
  return clip;
}

std::optional<float> ClipSynth::noteFrequency(const std::string& name) {
  static const int semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
  int semitone = semitones[name[0] - 'A'];
  std::size_t i = 1;
  if (name[i] == '#') ++semitone, ++i;
  else if (name[i] == 'b') --semitone, ++i;
  // Exactly one octave digit must be left. The length is tested first, so "C#" is turned down
  // before name[i] is read.
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') return std::nullopt;
  const int octave = name[i] - '0';
  // Semitones above A4, which is 9 above C4. "F#3" gives -12 + 6 - 9 = -15, about 185 Hz; "Cb4"
  // has semitone -1 and gives -10, the same as "B3".
  const int fromA4 = (octave - 4) * 12 + semitone - 9;
  return static_cast<float>(440.0 * std::pow(2.0, fromA4 / 12.0));
}

std::optional<AudioClip> ClipSynth::fromJson(const std::string& id, const nlohmann::json& record) {
  auto made = recipe(id, record);
  if (!made) return std::nullopt;
  return (*made)();
}

std::optional<AudioClip> ClipSynth::deferredFromJson(const std::string& id, const nlohmann::json& record) {
  auto made = recipe(id, record);
  if (!made) return std::nullopt;
  AudioClip clip;
  clip.id = id;
  clip.sampleRate = kSampleRate;
  // The lambda owns the recipe, which holds copies of the id and parameters, so the JSON record
  // need not outlive this call. The clip's own `samples` stays empty.
  clip.deferred = std::make_shared<DeferredSamples>([make = std::move(*made)] { return make().samples; });
  return clip;
}

std::optional<ClipSynth::Recipe> ClipSynth::recipe(const std::string& id, const nlohmann::json& record) {
  auto fail = [&](const std::string& why) {
    Log::error("Sound \"" + id + "\": " + why);
    return std::nullopt;
  };
  // A field of the wrong type makes the JSON library throw, and std::stof throws on beats that are
  // not a number or are out of range. Both end as a logged error and no clip.
  try {
    if (!record.is_object()) return fail("its parameters are not an object");
    auto waveform = waveformNamed(record.value("waveform", std::string("sine")));
    if (!waveform) return fail("unknown waveform \"" + record.value("waveform", std::string()) + "\"");
    if (record.contains("notes")) {
      MusicParams params;
      params.waveform = *waveform;
      params.envelope = envelopeFrom(record);
      params.tempo = record.value("tempo", params.tempo);
      params.volume = record.value("volume", params.volume);
      for (const auto& item : record.at("notes")) {
        const std::string text = item.get<std::string>();
        const auto colon = text.find(':');
        // Without a colon the whole text is the note and lasts one beat: "C4" equals "C4:1", and
        // "C4:0.5" lasts half a beat.
        const std::string note = text.substr(0, colon);
        if (note != "-" && !noteFrequency(note)) return fail("\"" + note + "\" is not a note");
        const float beats = colon == std::string::npos ? 1.0f : std::stof(text.substr(colon + 1));
        params.notes.emplace_back(note, beats);
      }
      if (params.notes.empty()) return fail("a tune needs notes");
      return Recipe([id, params] { return music(id, params); });
    }
    ToneParams params;
    params.waveform = *waveform;
    params.envelope = envelopeFrom(record);
    params.frequency = record.value("frequency", params.frequency);
    params.sweepTo = record.value("sweepTo", params.sweepTo);
    params.duration = record.value("duration", params.duration);
    params.volume = record.value("volume", params.volume);
    if (params.duration <= 0) return fail("the duration must be above 0");
    return Recipe([id, params] { return tone(id, params); });
  } catch (const std::exception& e) {
    return fail(e.what());
  }
}

}  // namespace engine
