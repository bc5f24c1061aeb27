/*
 * Resamples clips to the device's rate and plays them on SDL_mixer channels. A voice's id is also
 * its channel number, and one-shots use the channels above the voices. playing_ has one slot per
 * channel and owns the samples that channel reads, so a channel is halted before its slot is
 * replaced. voices_ remembers each voice's last request even with no device, which lets open()
 * start the looped clips later.
 */
#include "engine/sound/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

namespace {
// Maps 0..1 to SDL_mixer's whole-number scale, whose top is 128: 0.5 becomes 64.
int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

MixerAudioBackend::Sound::~Sound() {
  // The destructor's body runs before the members are destroyed, so the chunk goes while the
  // samples it points to still exist.
  if (chunk) Mix_FreeChunk(chunk);
}

MixerAudioBackend::MixerAudioBackend(Start start) {
  if (start == Start::Now) open();
}

void MixerAudioBackend::open() {
  if (tried_) return;
  // Set before the attempt, so a failed start is not repeated and its warning is logged once.
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::warning(std::string("No sound: the audio system did not start (") + SDL_GetError() + ")");
    return;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    Log::warning(std::string("No sound: no audio device could be opened (") + Mix_GetError() + ")");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Uint16 format = 0;
  // The device may be opened with other settings than those asked for. Its real rate and channel
  // count are kept for makeSound(), which can write only 16-bit samples.
  if (!Mix_QuerySpec(&rate_, &format, &channels_) || format != AUDIO_S16SYS || channels_ < 1) {
    Log::warning("No sound: the audio device does not take 16-bit samples");
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  ensureChannels();
  // What was asked before the device started: the looped clips go on, the moments' sounds are gone.
  for (std::size_t voice = 0; voice < voices_.size(); ++voice) {
    const Voice& v = voices_[voice];
    if (v.clip && v.loop)
      startOn(voiceChannel(static_cast<VoiceId>(voice)), makeSound(*v.clip, v.pitch), v.volume, v.loop);
  }
}

MixerAudioBackend::~MixerAudioBackend() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  // The chunks are freed after the channels have halted and before the mixer closes.
  playing_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::ensureChannels() {
  const int voices = static_cast<int>(voices_.size());
  // A new voice takes the first one-shot channel: a one-shot playing there is cut short.
  if (voices > 0 && voices - 1 < static_cast<int>(playing_.size())) {
    Mix_HaltChannel(voices - 1);
    playing_[voices - 1].reset();
  }
  // With 2 voices, channels 0 and 1 are theirs and 2 to 13 take one-shots. A third voice takes
  // channel 2, and the total grows to 15 to keep twelve for one-shots.
  const int wanted = voices + kOneShotChannels;
  if (static_cast<int>(playing_.size()) < wanted) {
    playing_.resize(wanted);
    Mix_AllocateChannels(wanted);
  }
  Mix_ReserveChannels(voices);
}

VoiceId MixerAudioBackend::openVoice(const std::string&) {
  voices_.push_back({});
  const VoiceId id = static_cast<VoiceId>(voices_.size() - 1);
  if (open_) ensureChannels();
  return id;
}

std::unique_ptr<MixerAudioBackend::Sound> MixerAudioBackend::makeSound(const AudioClip& clip, float pitch) const {
  auto sound = std::make_unique<Sound>();
  const auto mono = clip.resampled(pitch, rate_);
  if (mono.empty()) return nullptr;
  sound->samples.reserve(mono.size() * channels_);
  for (float s : mono) {
    const auto value = static_cast<short>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    // The device wants interleaved samples, so the mono value is written once for each output
    // channel.
    for (int c = 0; c < channels_; ++c) sound->samples.push_back(value);
  }
  // The chunk keeps a pointer into this vector, which must not grow or be replaced from here on.
  // Moving the unique_ptr leaves the vector where it is.
  sound->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound->samples.data()),
                                   static_cast<Uint32>(sound->samples.size() * sizeof(short)));
  if (!sound->chunk) return nullptr;
  return sound;
}

void MixerAudioBackend::startOn(int channel, std::unique_ptr<Sound> sound, float volume, bool loop) {
  Mix_HaltChannel(channel);
  playing_[channel] = std::move(sound);
  // makeSound() gives null when there is nothing to play, as with a pitch of 0; the channel then
  // stays silent.
  if (!playing_[channel]) return;
  Mix_Volume(channel, mixerVolume(volume));
  Mix_PlayChannel(channel, playing_[channel]->chunk, loop ? -1 : 0);
}

void MixerAudioBackend::play(VoiceId voice, const ClipPtr& clip, float pitch, float volume, bool loop) {
  // Stored before the device check so that open() can find it. An id that was not opened throws
  // from at().
  voices_.at(voice) = {clip, pitch, volume, loop};
  if (!open_ || !clip) return;
  startOn(voiceChannel(voice), makeSound(*clip, pitch), volume, loop);
}

int MixerAudioBackend::freeOneShotChannel() {
  const int first = static_cast<int>(voices_.size());
  for (int c = first; c < static_cast<int>(playing_.size()); ++c)
    if (!Mix_Playing(c)) return c;
  // Every one is busy: the next in turn is cut short.
  nextOneShot_ = (nextOneShot_ + 1) % kOneShotChannels;
  return first + nextOneShot_;
}

void MixerAudioBackend::playOneShot(VoiceId voice, const ClipPtr& clip, float pitch, float volume) {
  // Only checks the id, throwing for an unknown voice; one-shots leave the voice's stored state
  // alone.
  voices_.at(voice);
  if (!open_ || !clip) return;
  startOn(freeOneShotChannel(), makeSound(*clip, pitch), volume, false);
}

void MixerAudioBackend::stop(VoiceId voice) {
  // Forgetting the clip keeps a later open() from starting it again.
  voices_.at(voice).clip = nullptr;
  if (open_) Mix_HaltChannel(voiceChannel(voice));
}

void MixerAudioBackend::setVolume(VoiceId voice, float volume) {
  voices_.at(voice).volume = volume;
  if (open_) Mix_Volume(voiceChannel(voice), mixerVolume(volume));
}

void MixerAudioBackend::setPitch(VoiceId voice, float pitch) {
  Voice& v = voices_.at(voice);
  v.pitch = pitch;
  // A chunk's speed is fixed: a new pitch restarts the clip resampled.
  if (open_ && v.clip && Mix_Playing(voiceChannel(voice)))
    startOn(voiceChannel(voice), makeSound(*v.clip, pitch), v.volume, v.loop);
}

}  // namespace engine
