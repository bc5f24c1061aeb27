/*
 * Turns a source's state into calls on the current audio back end. Volume and pitch are kept here
 * and sent at once only while playing_ is set; otherwise the next play() carries them. The back
 * end is not asked whether a clip has ended: isPlaying() works that out from the start time, the
 * clip's length and the pitch.
 */
#include "engine/sound/AudioSource.h"

#include <algorithm>

#include "engine/objects/Runtime.h"

namespace engine {

namespace {
double now() { return Runtime::exists() ? Runtime::current().clock().unscaledTime() : 0.0; }
}  // namespace

VoiceId AudioSource::voice() {
  AudioBackend& backend = Audio::backend();
  // A voice id belongs to the back end that gave it, so a changed back end means opening a new
  // voice. The other methods call this before they use backend_, which is null until then.
  if (backend_ != &backend) {
    backend_ = &backend;
    const std::string name = !voiceName.empty() ? voiceName : object() ? object()->name : "source";
    voice_ = backend.openVoice(name);
  }
  return voice_;
}

void AudioSource::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (!playing_) return;
  const VoiceId id = voice();
  backend_->setVolume(id, volume_);
}

void AudioSource::setPitch(float pitch) {
  pitch_ = pitch;
  if (!playing_) return;
  const VoiceId id = voice();
  backend_->setPitch(id, pitch_);
}

void AudioSource::play() {
  if (!clip || !isActiveAndEnabled()) return;
  const VoiceId id = voice();
  backend_->play(id, clip, pitch_, volume_, loop);
  playing_ = true;
  startedAt_ = now();
}

void AudioSource::stop() {
  if (!playing_) return;
  playing_ = false;
  const VoiceId id = voice();
  backend_->stop(id);
}

void AudioSource::playOneShot(const ClipPtr& oneShot, float volumeScale) {
  if (!oneShot || !isActiveAndEnabled()) return;
  const VoiceId id = voice();
  backend_->playOneShot(id, oneShot, pitch_, std::clamp(volume_ * volumeScale, 0.0f, 1.0f));
}

bool AudioSource::isPlaying() const {
  if (!playing_ || !clip) return false;
  if (loop) return true;
  // A 1 second clip at pitch 2 counts as playing for 0.5 s of unscaled time, so it runs out even
  // while the game's time scale is 0.
  return pitch_ > 0 && now() - startedAt_ < clip->lengthSeconds() / pitch_;
}

void AudioSource::onEnable() {
  if (!playOnEnable) return;
  clip = playOnEnable.clip;
  play();
}

void AudioSource::onDisable() { stop(); }

}  // namespace engine
