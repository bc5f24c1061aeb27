#pragma once
#include <string>

#include "engine/sound/AudioClip.h"

namespace engine {

using VoiceId = int;

// What plays sound. A voice is one audio source: it plays one clip at a time (looped or not),
// plus any number of overlapping one-shots. Volumes are 0..1; pitch changes speed and tone
// together, as a resampled clip does.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual VoiceId openVoice(const std::string& name) = 0;
  virtual void play(VoiceId voice, const ClipPtr& clip, float pitch, float volume, bool loop) = 0;
  virtual void playOneShot(VoiceId voice, const ClipPtr& clip, float pitch, float volume) = 0;
  virtual void stop(VoiceId voice) = 0;
  virtual void setVolume(VoiceId voice, float volume) = 0;
  virtual void setPitch(VoiceId voice, float pitch) = 0;
};

// The back end every audio source plays through: silent until the program installs one.
class Audio {
 public:
  static AudioBackend& backend();
  // Null restores the silent one. The caller keeps the back end alive while it is installed.
  static void setBackend(AudioBackend* backend);
};

// Installs a back end while it lives (tests).
class ScopedAudioBackend {
 public:
  explicit ScopedAudioBackend(AudioBackend& backend);
  ~ScopedAudioBackend();
  ScopedAudioBackend(const ScopedAudioBackend&) = delete;
  ScopedAudioBackend& operator=(const ScopedAudioBackend&) = delete;

 private:
  AudioBackend* previous_;
};

}  // namespace engine
