#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/sound/AudioBackend.h"

namespace engine {

// A back end that plays nothing and writes down every call, for tests and headless runs.
class RecordingAudioBackend : public AudioBackend {
 public:
  enum class Kind { Play, PlayOneShot, Stop, Volume, Pitch };
  struct Call {
    Kind kind;
    std::string voice;
    std::string clip;  // "" when the call has none
    float pitch = 1;
    float volume = 1;
    bool loop = false;
    std::int64_t frame = 0;  // the runtime's frame, 0 without one
  };

  VoiceId openVoice(const std::string& name) override;
  void play(VoiceId voice, const ClipPtr& clip, float pitch, float volume, bool loop) override;
  void playOneShot(VoiceId voice, const ClipPtr& clip, float pitch, float volume) override;
  void stop(VoiceId voice) override;
  void setVolume(VoiceId voice, float volume) override;
  void setPitch(VoiceId voice, float pitch) override;

  const std::vector<Call>& calls() const { return calls_; }
  std::vector<Call> callsOf(Kind kind) const;
  // The calls as text, such as "PlayOneShot(efx, Click, 1.00)" or "Volume(music, 0.74)".
  std::vector<std::string> lines() const;
  void clear() { calls_.clear(); }
  // Older calls are dropped beyond this many, so a long headless run stays small.
  std::size_t capacity = 100000;

 private:
  void record(Call call);
  std::vector<std::string> voices_;
  std::vector<Call> calls_;
};

}  // namespace engine
