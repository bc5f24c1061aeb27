/*
 * Sends sound to the installed back end, or to a silent one built when first needed. Both
 * setBackend and the scoped class change the same pointer, which does not own its target.
 */
#include "engine/sound/AudioBackend.h"

namespace engine {

namespace {

class SilentAudioBackend : public AudioBackend {
 public:
  // Ids count up from 1, so each silent voice gets its own.
  VoiceId openVoice(const std::string&) override { return ++lastVoice_; }
  void play(VoiceId, const ClipPtr&, float, float, bool) override {}
  void playOneShot(VoiceId, const ClipPtr&, float, float) override {}
  void stop(VoiceId) override {}
  void setVolume(VoiceId, float) override {}
  void setPitch(VoiceId, float) override {}

 private:
  VoiceId lastVoice_ = 0;
};

SilentAudioBackend& silent() {
  static SilentAudioBackend backend;
  return backend;
}

AudioBackend* installed = nullptr;

}  // namespace

AudioBackend& Audio::backend() { return installed ? *installed : silent(); }

void Audio::setBackend(AudioBackend* backend) { installed = backend; }

// Remembers the back end it replaces, so nested scopes must end in reverse order.
ScopedAudioBackend::ScopedAudioBackend(AudioBackend& backend) : previous_(installed) {
  installed = &backend;
}

ScopedAudioBackend::~ScopedAudioBackend() { installed = previous_; }

}  // namespace engine
