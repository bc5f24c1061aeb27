/*
 * Keeps two audio sources for the whole game, one for effects and one for music. awake finds or
 * creates them, applies the saved sound and music switches and turns the authored lists into maps
 * by id; the play methods use the sources unchecked, so awake must have run first. Effects all end
 * in PlaySingle, which drops them while the source is off. Music goes through PlayMusic, which
 * either switches at once or runs FadeMusic over many frames. While enabled, the manager also
 * follows signals for environment changes and for the two switches.
 */
#include "services/SoundManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/time/Random.h"
#include "engine/objects/Runtime.h"
#include "services/PreferencesHelper.h"
#include "world/level/LevelHelper.h"
#include "world/level/LevelManager.h"

namespace services {

namespace {

// The clamp matters on a long frame: at a rate of 1.2 a frame of 1 s gives t = 1.2, which would
// overshoot b; clamped to 1 it lands on b.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

const std::string environmentPrefix = "Env_";
const std::string defaultEnvironmentMusic = "Env_DefaultMusic";

}  // namespace

void from_json(const nlohmann::json& j, GameSound& sound) {
  sound.id = j.value("id", std::string());
  if (j.contains("sound")) sound.sound = j.at("sound").get<engine::ClipRef>();
}

// With ref set, a source already on that object is reused with its own volume. With ref unset a
// new source is added without looking for one, because a lookup for music would find the effects
// source just added to the same object.
engine::AudioSource* SoundManager::sourceOn(engine::ObjectRef& ref, const char* voiceName) {
  engine::Object* holder = ref ? ref.get() : object();
  auto* source = ref ? holder->getComponent<engine::AudioSource>() : nullptr;
  if (!source) {
    source = holder->addComponent<engine::AudioSource>();
    if (voiceName == std::string("music")) source->setVolume(musicVolume);
  }
  if (source->voiceName.empty()) source->voiceName = voiceName;
  return source;
}

void SoundManager::fillTable(const std::vector<GameSound>& list,
                             std::map<std::string, AudioClip>& table, const char* what) {
  for (const GameSound& entry : list) {
    // emplace leaves an existing key alone, so the first entry of a repeated id wins.
    if (!table.emplace(entry.id, entry.sound.clip).second)
      engine::Log::error(std::string("SoundManager: the ") + what + " id \"" + entry.id +
                         "\" is given twice; the first one is kept");
  }
}

void SoundManager::awake() {
  // A second manager leaves before it touches the sources, so its efx_ and music_ stay null.
  if (instance && instance != this) {
    duplicate_ = true;
    object()->destroy();
    return;
  }
  instance = this;
  object()->persistent = true;
  efx_ = sourceOn(efxSource, "efx");
  music_ = sourceOn(musicSource, "music");
  music_->loop = true;
  efx_->setEnabled(PreferencesHelper::SoundIsEnabled());
  music_->setEnabled(PreferencesHelper::MusicIsEnabled());
  fillTable(gameSounds, gameSoundsDict, "sound");
  fillTable(gameMusics, gameMusicsDict, "music");
  // Read back from the source, so a volume authored on an existing source becomes the level that
  // fades return to; a source created here already has the default 0.75.
  musicVolume = music_->volume();
}

void SoundManager::onEnable() {
  // A duplicate must not subscribe: the switch handlers would use its null sources.
  if (duplicate_) return;
  environmentConnection_ = {world::LevelManager::OnEnvironmentChange,
                            [this](const std::string& e) { OnEnvironmentChange(e); }};
  soundConnection_ = {PreferencesHelper::OnSoundToggle, [this](bool b) { OnSoundToggle(b); }};
  musicConnection_ = {PreferencesHelper::OnMusicToggle, [this](bool b) { OnMusicToggle(b); }};
}

void SoundManager::onDisable() {
  environmentConnection_.reset();
  soundConnection_.reset();
  musicConnection_.reset();
}

void SoundManager::onDestroy() {
  // A duplicate being destroyed must not clear the pointer to the manager that stays.
  if (instance == this) instance = nullptr;
}

// The pitch stays on the source after a call, so the plain version passes 1 to undo an earlier
// varied one.
void SoundManager::PlaySingle(const AudioClip& clip) { PlaySingle(clip, 1.0f); }

void SoundManager::PlaySingle(const AudioClip& clip, float pitch) {
  if (!efx_->isActiveAndEnabled()) return;
  efx_->setPitch(pitch);
  efx_->playOneShot(clip);
}

void SoundManager::PlayRandomizedSingle(const AudioClip& clip) {
  PlaySingle(clip, engine::Random::shared().range(lowPitchRange, highPitchRange));
}

void SoundManager::PlayGameSound(const std::string& gameSoundId) {
  auto found = gameSoundsDict.find(gameSoundId);
  if (found != gameSoundsDict.end()) PlayRandomizedSingle(found->second);
}

void SoundManager::RandomizeSfx(const std::vector<AudioClip>& clips) {
  if (clips.empty()) {
    engine::Log::error("RandomizeSfx: the list of clips is empty; nothing plays");
    return;
  }
  // Tested here as well as in PlaySingle, so no random numbers are drawn while effects are off.
  if (!efx_->isActiveAndEnabled()) return;
  const int index = engine::Random::shared().range(0, static_cast<int>(clips.size()));
  PlaySingle(clips[index], engine::Random::shared().range(lowPitchRange, highPitchRange));
}

void SoundManager::PlayMusic(const AudioClip& clip, bool playImmediately) {
  // Two fades running together would both set the volume and the clip.
  stopAllRoutines();
  if (playImmediately) {
    music_->stop();
    // A fade cut short may have left the volume anywhere between 0 and musicVolume.
    music_->setVolume(musicVolume);
    music_->clip = clip;
    music_->play();
    return;
  }
  fade_ = startRoutine(FadeMusic(clip));
}

// The clip is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
engine::Routine SoundManager::FadeMusic(AudioClip clip) {
  engine::AudioSource& music = *music_;
  // Each step removes a share of what is left, so the volume nears 0 without reaching it, hence
  // the cut at 0.1. At 60 frames a second a step keeps 98%, and 0.75 falls to 0.1 in about 100
  // frames.
  while (music.volume() > 0.1f) {
    music.setVolume(Lerp(music.volume(), 0, fadeRate * engine::Time::deltaTime()));
    co_await engine::NextFrame{};
  }
  music.stop();
  music.setVolume(0);
  music.clip = clip;
  music.play();
  while (music.volume() < musicVolume - 0.1f) {
    music.setVolume(Lerp(music.volume(), musicVolume, fadeRate * engine::Time::deltaTime()));
    co_await engine::NextFrame{};
  }
  // The loop stops within 0.1 of the target; this closes the gap.
  music.setVolume(musicVolume);
}

bool SoundManager::PlayGameMusic(const std::string& gameMusicId, bool playImmediately) {
  auto found = gameMusicsDict.find(gameMusicId);
  if (found == gameMusicsDict.end()) return false;
  PlayMusic(found->second, playImmediately);
  return true;
}

void SoundManager::PlayEnvironmentMusic() {
  const world::LevelManager* levels = world::LevelManager::instance();
  const std::string environment = levels ? levels->CurrentEnvironment() : "";
  // Without a level manager the id is just "Env_", which normally matches nothing and leads to the
  // default. If that is absent too, the current music plays on, since PlayGameMusic returns before
  // PlayMusic.
  if (!PlayGameMusic(environmentPrefix + environment, false)) PlayGameMusic(defaultEnvironmentMusic, false);
}

void SoundManager::StopMusic() {
  stopRoutine(fade_);
  music_->stop();
}

void SoundManager::SetMusicPitch(float pitch) { music_->setPitch(pitch); }

void SoundManager::OnEnvironmentChange(const std::string&) {
  // The award stage plays its level's own music instead.
  if (!world::LevelHelper::IsAwardLevel()) PlayEnvironmentMusic();
}

void SoundManager::OnSoundToggle(bool enabled) { efx_->setEnabled(enabled); }

void SoundManager::OnMusicToggle(bool enabled) {
  music_->setEnabled(enabled);
  // Music turned back on starts its current clip again.
  if (enabled && !music_->isPlaying()) music_->play();
}

}  // namespace services
