#pragma once
#include <string>

#include "engine/sound/AudioBackend.h"
#include "engine/objects/Component.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/sound/SoundLibrary.h"

namespace engine {

// One source of sound on an object: a current clip played once or looped, with a volume and
// a pitch, plus overlapping one-shots. A disabled source (or one on an inactive object) plays
// nothing but still takes a clip; disabling it stops what it plays.
class AudioSource : public Component {
 public:
  ClipPtr clip;
  bool loop = false;
  // A clip of the sound table the source takes and plays whenever it is enabled ("" for none).
  ClipRef playOnEnable;
  // The name the back end knows this source by ("" is the object's name).
  std::string voiceName;

  static void describeFields(Fields<AudioSource>& fields) {
    fields.add("volume", &AudioSource::volume_)
        .add("pitch", &AudioSource::pitch_)
        .add("loop", &AudioSource::loop)
        .add("playOnEnable", &AudioSource::playOnEnable);
  }

  float volume() const { return volume_; }
  void setVolume(float volume);  // kept within 0..1
  float pitch() const { return pitch_; }
  void setPitch(float pitch);

  // Plays the current clip from its start (nothing without a clip or while disabled).
  void play();
  void stop();
  // Plays a clip on top of whatever plays, at this source's pitch and volume x volumeScale.
  void playOneShot(const ClipPtr& oneShot, float volumeScale = 1);
  // The current clip is playing: looped, or not yet at its end.
  bool isPlaying() const;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  VoiceId voice();

  float volume_ = 1;
  float pitch_ = 1;
  bool playing_ = false;
  double startedAt_ = 0;
  AudioBackend* backend_ = nullptr;
  VoiceId voice_ = 0;
};

}  // namespace engine
