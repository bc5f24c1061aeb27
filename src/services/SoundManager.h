#pragma once
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/sound/AudioSource.h"
#include "engine/objects/Component.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/ObjectRef.h"
#include "engine/time/Routine.h"
#include "engine/objects/Signal.h"
#include "engine/sound/SoundLibrary.h"

namespace services {

using AudioClip = engine::ClipPtr;

// An authored pair: an id the code plays by, and its clip.
struct GameSound {
  std::string id;
  engine::ClipRef sound;
};
void from_json(const nlohmann::json& j, GameSound& sound);

// The game's one player of effects and music, kept across scenes (the first one wins). Effects
// play on one source at a slightly varied pitch; music on the other, switched with a fade.
class SoundManager : public engine::Component {
 public:
  static inline SoundManager* instance = nullptr;

  // Objects carrying the two audio sources; unset, the sources are added to this object.
  engine::ObjectRef efxSource;
  engine::ObjectRef musicSource;
  std::vector<GameSound> gameMusics;
  std::vector<GameSound> gameSounds;
  float lowPitchRange = 0.95f;
  float highPitchRange = 1.05f;
  std::map<std::string, AudioClip> gameSoundsDict;
  std::map<std::string, AudioClip> gameMusicsDict;
  float musicVolume = 0.75f;
  float fadeRate = 1.2f;

  static void describeFields(engine::Fields<SoundManager>& f) {
    f.add("efxSource", &SoundManager::efxSource)
        .add("musicSource", &SoundManager::musicSource)
        .add("gameMusics", &SoundManager::gameMusics)
        .add("gameSounds", &SoundManager::gameSounds)
        .add("lowPitchRange", &SoundManager::lowPitchRange)
        .add("highPitchRange", &SoundManager::highPitchRange)
        .add("fadeRate", &SoundManager::fadeRate);
  }

  void PlaySingle(const AudioClip& clip);
  void PlaySingle(const AudioClip& clip, float pitch);
  void PlayRandomizedSingle(const AudioClip& clip);
  void PlayGameSound(const std::string& gameSoundId);
  void RandomizeSfx(const std::vector<AudioClip>& clips);
  // Stops every routine running on the manager, then plays at once or through the fade.
  void PlayMusic(const AudioClip& clip, bool playImmediately);
  bool PlayGameMusic(const std::string& gameMusicId, bool playImmediately);
  void PlayEnvironmentMusic();
  // Stops the music and a fade on its way, so stopped music stays stopped.
  void StopMusic();
  void SetMusicPitch(float pitch);

  engine::AudioSource& EfxSource() const { return *efx_; }
  engine::AudioSource& MusicSource() const { return *music_; }

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  engine::Routine FadeMusic(AudioClip clip);
  engine::AudioSource* sourceOn(engine::ObjectRef& ref, const char* voiceName);
  void fillTable(const std::vector<GameSound>& list, std::map<std::string, AudioClip>& table,
                 const char* what);
  void OnEnvironmentChange(const std::string& environment);
  void OnSoundToggle(bool enabled);
  void OnMusicToggle(bool enabled);

  bool duplicate_ = false;
  engine::AudioSource* efx_ = nullptr;
  engine::AudioSource* music_ = nullptr;
  engine::RoutineHandle fade_;
  engine::ScopedConnection<const std::string&> environmentConnection_;
  engine::ScopedConnection<bool> soundConnection_;
  engine::ScopedConnection<bool> musicConnection_;
};

}  // namespace services
