#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/sound/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// Plays through SDL2_mixer. Each voice has a channel of its own for its current clip; one-shots
// share the other channels. Without an audio device it stays silent, having logged one warning.
// The device may start later than the back end (it takes about as long as opening a window, and
// a first frame needs no sound): until then nothing sounds, and once it starts a voice's looped
// clip (the music) plays on.
class MixerAudioBackend : public AudioBackend {
 public:
  enum class Start { Now, Later };
  explicit MixerAudioBackend(Start start = Start::Now);
  ~MixerAudioBackend() override;
  // Starts the device; tried once, later calls do nothing.
  void open();
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  bool isOpen() const { return open_; }

  VoiceId openVoice(const std::string& name) override;
  void play(VoiceId voice, const ClipPtr& clip, float pitch, float volume, bool loop) override;
  void playOneShot(VoiceId voice, const ClipPtr& clip, float pitch, float volume) override;
  void stop(VoiceId voice) override;
  void setVolume(VoiceId voice, float volume) override;
  void setPitch(VoiceId voice, float pitch) override;

 private:
  // A chunk and the samples it reads, which SDL_mixer does not copy.
  struct Sound {
    std::vector<short> samples;
    Mix_Chunk* chunk = nullptr;
    ~Sound();
  };
  struct Voice {
    ClipPtr clip;
    float pitch = 1;
    float volume = 1;
    bool loop = false;
  };
  static constexpr int kOneShotChannels = 12;

  std::unique_ptr<Sound> makeSound(const AudioClip& clip, float pitch) const;
  void startOn(int channel, std::unique_ptr<Sound> sound, float volume, bool loop);
  void ensureChannels();
  int freeOneShotChannel();
  int voiceChannel(VoiceId voice) const { return voice; }

  bool open_ = false;
  bool tried_ = false;
  int rate_ = 0;
  int channels_ = 0;
  std::vector<Voice> voices_;
  // Channels 0..voices-1 belong to the voices; the rest are for one-shots.
  std::vector<std::unique_ptr<Sound>> playing_;
  int nextOneShot_ = 0;
};

}  // namespace engine
