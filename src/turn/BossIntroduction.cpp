/*
 * Plays a boss's scripted entrance between the building of its board and the hero's first action.
 * The new-level signal leads to Begin, which takes the turn from the hero and starts the Play
 * routine; Play shows the steps one by one and ends by calling NewTurn. Until that call nothing
 * here gives the turn back, so the routine has to reach its end.
 */
#include "turn/BossIntroduction.h"

#include "engine/objects/Object.h"
#include "engine/time/Random.h"
#include "services/SoundManager.h"
#include "turn/TurnContext.h"
#include "turn/characters/CharactersManager.h"
#include "world/GameContext.h"
#include "world/board/InGameEntity.h"
#include "world/registry/SpeechBubbleManager.h"

namespace turn {

namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr const char* kBossMusic = "BossMusic";

}  // namespace

bool BossIntroduction::AnyOnBoard() {
  auto* characters = CharactersManager::instance;
  if (!characters) return false;
  for (const auto& character : characters->IACharacters())
    if (character && character->object()->getComponent<BossIntroduction>()) return true;
  return false;
}

// The subscription lasts only while the component is enabled, so a disabled boss does not hold the
// turn.
void BossIntroduction::onEnable() {
  newLevel_ = engine::ScopedConnection<>(GameControllerSignals::OnNewLevel, [this] { Begin(); });
}

void BossIntroduction::onDisable() { newLevel_.reset(); }

void BossIntroduction::Begin() {
  TurnContext::instance().SetIsHeroTurn(false);
  world::GameContext::instance().StopMusic();
  startRoutine(Play(PickEntourage()));
}

world::InGameEntity* BossIntroduction::PickEntourage() const {
  const std::string id = EntourageId();
  auto* characters = CharactersManager::instance;
  if (id.empty() || !characters) return nullptr;
  std::vector<world::InGameEntity*> found;
  for (const auto& character : characters->IACharacters())
    if (character && character->Id() == id) found.push_back(character.get());
  if (found.empty()) return nullptr;
  return found[engine::Random::shared().range(0, static_cast<int>(found.size()))];
}

engine::Routine BossIntroduction::Play(world::InGameEntity* entourage) {
  // The steps are spread over time and the speaker may be gone by a later one, so it is looked up
  // through the handle at each step.
  engine::Handle<world::InGameEntity> speaker(entourage);
  for (const Step& step : Steps()) {
    co_await engine::WaitSeconds{step.waitSeconds};
    Show(step, speaker.get());
  }
  co_await engine::WaitSeconds{FinalWaitSeconds()};
  if (auto* sound = services::SoundManager::instance) sound->PlayGameMusic(kBossMusic, true);
  // NewTurn comes last: it runs the hero's turn start, which the introduction has held back.
  TurnContext::instance().NewTurn();
}

void BossIntroduction::Show(const Step& step, world::InGameEntity* entourage) {
  world::InGameEntity* speaker =
      step.speaker == Speaker::Boss ? object()->getComponent<world::InGameEntity>() : entourage;
  // A missing speaker shows nothing; the sound still plays.
  if (auto* bubbles = world::SpeechBubbleManager::instance; bubbles && speaker)
    bubbles->DisplayBubble(step.bubble, speaker, kWhite, step.icon);
  if (step.sound) world::GameContext::instance().PlaySingle(*step.sound);
}

}  // namespace turn
