#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/sound/AudioClip.h"

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// Attack, decay and release in seconds; sustain is a level in 0..1.
struct Envelope {
  float attack = 0.01f;
  float decay = 0.05f;
  float sustain = 0.7f;
  float release = 0.05f;
  // The gain at time t of a note lasting `duration` seconds (the release ends it).
  float gain(float t, float duration) const;
};

// One tone: a waveform whose frequency slides from `frequency` to `sweepTo` over the duration.
struct ToneParams {
  Waveform waveform = Waveform::Sine;
  float frequency = 440;
  float sweepTo = 0;  // 0: no sweep
  Envelope envelope;
  float duration = 0.2f;
  float volume = 0.5f;
};

// A tune: notes ("C4", "F#3", "Bb5", "-" for a rest) each lasting a number of beats.
struct MusicParams {
  Waveform waveform = Waveform::Triangle;
  Envelope envelope;
  float tempo = 120;  // beats per minute
  float volume = 0.4f;
  std::vector<std::pair<std::string, float>> notes;
};

// Turns synthesis parameters into clips.
class ClipSynth {
 public:
  static constexpr int kSampleRate = 22050;

  static AudioClip tone(const std::string& id, const ToneParams& params);
  static AudioClip music(const std::string& id, const MusicParams& params);
  // A note name to its frequency (A4 = 440 Hz); none for a name that is not a note.
  static std::optional<float> noteFrequency(const std::string& name);

  // A clip from its record in the sound table: a tone, or a tune when it has "notes"
  // ("C4:1" items). None, with a logged error naming the id, when the record is wrong.
  static std::optional<AudioClip> fromJson(const std::string& id, const nlohmann::json& record);
  // The same clip, checked now and synthesised when it is first heard.
  static std::optional<AudioClip> deferredFromJson(const std::string& id, const nlohmann::json& record);

 private:
  using Recipe = std::function<AudioClip()>;
  // What makes the record's clip; none, logged, when the record is wrong.
  static std::optional<Recipe> recipe(const std::string& id, const nlohmann::json& record);
};

}  // namespace engine
