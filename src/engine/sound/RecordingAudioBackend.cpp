/*
 * Writes each playback call into a list instead of making sound. openVoice() hands out indexes
 * into the list of names, and the other calls look the name up, so a voice must be opened first or
 * at() throws. record() stamps the frame and bounds the list, which callsOf() filters and lines()
 * turns into text.
 */
#include "engine/sound/RecordingAudioBackend.h"

#include <cstdio>

#include "engine/objects/Runtime.h"

namespace engine {

VoiceId RecordingAudioBackend::openVoice(const std::string& name) {
  voices_.push_back(name);
  return static_cast<VoiceId>(voices_.size() - 1);
}

void RecordingAudioBackend::record(Call call) {
  call.frame = Runtime::exists() ? Runtime::current().clock().frameCount() : 0;
  // Drops one call, the oldest, for each one added. The second test covers a capacity of 0, where
  // the list still holds the latest call. Lowering the capacity below the current size stops the
  // growth but does not shorten the list.
  if (calls_.size() >= capacity && !calls_.empty()) calls_.erase(calls_.begin());
  calls_.push_back(std::move(call));
}

namespace {
std::string clipId(const ClipPtr& clip) { return clip ? clip->id : ""; }
}  // namespace

void RecordingAudioBackend::play(VoiceId voice, const ClipPtr& clip, float pitch, float volume, bool loop) {
  record({Kind::Play, voices_.at(voice), clipId(clip), pitch, volume, loop});
}

void RecordingAudioBackend::playOneShot(VoiceId voice, const ClipPtr& clip, float pitch, float volume) {
  record({Kind::PlayOneShot, voices_.at(voice), clipId(clip), pitch, volume});
}

// Fields a call does not use keep their defaults, so a Stop reads as pitch 1 and volume 1 in
// calls().
void RecordingAudioBackend::stop(VoiceId voice) { record({Kind::Stop, voices_.at(voice), ""}); }

void RecordingAudioBackend::setVolume(VoiceId voice, float volume) {
  record({Kind::Volume, voices_.at(voice), "", 1, volume});
}

void RecordingAudioBackend::setPitch(VoiceId voice, float pitch) {
  record({Kind::Pitch, voices_.at(voice), "", pitch});
}

std::vector<RecordingAudioBackend::Call> RecordingAudioBackend::callsOf(Kind kind) const {
  std::vector<Call> out;
  for (const auto& call : calls_)
    if (call.kind == kind) out.push_back(call);
  return out;
}

std::vector<std::string> RecordingAudioBackend::lines() const {
  std::vector<std::string> out;
  char number[32];
  for (const auto& c : calls_) {
    switch (c.kind) {
      case Kind::Play:
        std::snprintf(number, sizeof number, "%.2f", c.pitch);
        // A looped call reads "Play(music, HomeMusic, 1.00, loop)". Neither kind of play shows its
        // volume in the text; that is found in calls().
        out.push_back("Play(" + c.voice + ", " + c.clip + ", " + number + (c.loop ? ", loop)" : ")"));
        break;
      case Kind::PlayOneShot:
        std::snprintf(number, sizeof number, "%.2f", c.pitch);
        out.push_back("PlayOneShot(" + c.voice + ", " + c.clip + ", " + number + ")");
        break;
      case Kind::Stop: out.push_back("Stop(" + c.voice + ")"); break;
      case Kind::Volume:
        std::snprintf(number, sizeof number, "%.2f", c.volume);
        out.push_back("Volume(" + c.voice + ", " + number + ")");
        break;
      case Kind::Pitch:
        std::snprintf(number, sizeof number, "%.2f", c.pitch);
        out.push_back("Pitch(" + c.voice + ", " + number + ")");
        break;
    }
  }
  return out;
}

}  // namespace engine
