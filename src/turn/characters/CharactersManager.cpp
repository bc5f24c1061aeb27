/*
 * Owns the list of computer characters and runs their lives from spawning to death. Spawn places a
 * character and lists it, PlayTurn walks the list in a routine that waits for animations, and Kill
 * takes a character off its squares and the list before destroying it. Handlers may kill or spawn
 * at nearly any point, so the code walks snapshots or re-checks that a character exists and is
 * still listed. The end of the routine hands the turn back to the turn context.
 */
#include "turn/characters/CharactersManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/objects/Object.h"
#include "engine/objects/Resources.h"
#include "turn/TurnContext.h"
#include "turn/ai/DropLootGoal.h"
#include "turn/characters/Character.h"
#include "turn/characters/PNJ.h"
#include "world/GameContext.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "engine/drawing/SpriteRenderer.h"

namespace turn {

namespace {

constexpr int kKillParticlesPooled = 3;

// Destruction waits for the end of the frame; a character on its way out no longer plays.
bool Exists(const world::InGameEntity* character) { return character && !character->object()->destroyRequested(); }

Character* CharacterOf(const world::InGameEntity* entity) {
  return entity ? entity->object()->getComponent<Character>() : nullptr;
}

world::InGameEntity* Hero() { return world::GameContext::instance().Hero(); }

bool HeroAnimated() {
  world::InGameEntity* hero = Hero();
  return hero && hero->IsAnimated();
}

}  // namespace

void CharactersManager::awake() {
  claimInstance(this);
  // The link must know its manager before it is registered, as others can reach it from then on.
  boardLink_.manager = this;
  world::ComputerCharacters::Register(&boardLink_);
}

void CharactersManager::onDestroy() {
  world::ComputerCharacters::Unregister(&boardLink_);
  releaseInstance(this);
}

world::TemplatePtr CharactersManager::HealthPrefab() {
  // Loaded on first use and then kept; an empty path gives no template, and characters then spawn
  // without an indicator.
  if (!healthTemplate_ && !healthPrefab.empty()) healthTemplate_ = engine::Resources::loadTemplate(healthPrefab);
  return healthTemplate_;
}

world::ObjectPooler* CharactersManager::KillParticlesPool() {
  if (!killParticlesPooler_) {
    if (!killParticlesTemplate_ && !killParticles.empty())
      killParticlesTemplate_ = engine::Resources::loadTemplate(killParticles);
    // Without a template no pool is built, and the caller shows no particles.
    if (!killParticlesTemplate_) return nullptr;
    killParticlesPooler_ = std::make_unique<world::ObjectPooler>(killParticlesTemplate_, kKillParticlesPooled, true);
  }
  return killParticlesPooler_.get();
}

// --- spawning and the turn order

world::InGameEntity* CharactersManager::Spawn(world::Square* square, const std::string& id) {
  world::TemplatePtr prefab = GameObject(id);
  if (!prefab) return nullptr;
  engine::Object* node = prefab->instantiate();
  auto* character = node->getComponent<world::InGameEntity>();
  if (!character) {
    engine::Log::error("Character template without a board entity: " + id);
    node->destroy();
    return nullptr;
  }
  HangHealthIndicator(*node, *character);
  // Has to follow the indicator, because the handler looks for the child named "Health" to find
  // its text.
  character->FireEvent("UpdateUI");
  world::GridWorld* board = square ? square->Grid() : nullptr;
  // A null square, a square without a board or a refused placement destroys the new object, so no
  // unplaced character remains in the scene or on the list.
  if (!board || !board->PlaceInGameEntity(square, character)) {
    node->destroy();
    return nullptr;
  }
  AddIACharacter(character);
  return character;
}

void CharactersManager::HangHealthIndicator(engine::Object& node, const world::InGameEntity& character) {
  world::TemplatePtr prefab = HealthPrefab();
  if (!prefab) return;
  engine::Object* indicator = prefab->instantiate(&node);
  indicator->name = "Health";
  const world::Point size = character.Size();
  const float height = 0.6f * static_cast<float>(size.y);
  // The scale follows the height alone, while the offset follows both sides. A character 1 wide
  // and 2 high gets a scale of 1.2, an unchanged x offset and a doubled y offset.
  indicator->localScale = {height, height, 0};
  indicator->localPosition.x *= static_cast<float>(size.x);
  indicator->localPosition.y *= static_cast<float>(size.y);
}

void CharactersManager::AddIACharacter(world::InGameEntity* character) {
  // Entities without a Character component are ignored, since they have no action points to play
  // with.
  if (CharacterOf(character)) iaCharacters_.emplace_back(character);
}

void CharactersManager::RemoveIACharacter(world::InGameEntity* character) {
  std::erase_if(iaCharacters_, [character](const auto& listed) { return listed.get() == character; });
}

bool CharactersManager::Listed(const world::InGameEntity* character) const {
  return std::any_of(iaCharacters_.begin(), iaCharacters_.end(),
                     [character](const auto& listed) { return listed.get() == character; });
}

void CharactersManager::RemoveCharacters() {
  world::GridWorld* mainGrid = TurnContext::instance().MainGrid();
  // Goes backwards so that erasing an entry does not shift those still to be visited.
  for (int i = static_cast<int>(iaCharacters_.size()) - 1; i >= 0; --i) {
    world::InGameEntity* character = iaCharacters_[static_cast<std::size_t>(i)].get();
    bool stays = false;
    if (Exists(character) && character->CurrentSquare()) {
      auto bottom = character->BottomSquares();
      // A character stays listed if its bottom edge is at row 0 or below on the main grid. The
      // others are only taken off the list here, not destroyed.
      stays = !bottom.empty() && bottom.front()->RowIndex() <= 0 && character->CurrentSquare()->Grid() == mainGrid;
    }
    if (!stays) iaCharacters_.erase(iaCharacters_.begin() + i);
  }
}

void CharactersManager::DispatchEvent(const std::string& eventId, world::EventArgs* args) {
  // A snapshot: handlers may kill, spawn or send away characters while it goes on.
  auto snapshot = iaCharacters_;
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
    if (world::InGameEntity* character = it->get(); Exists(character)) character->DispatchEvent(eventId, args);
}

bool CharactersManager::IsAnimated() const {
  return std::any_of(iaCharacters_.begin(), iaCharacters_.end(), [](const auto& listed) {
    world::InGameEntity* character = listed.get();
    return character && (character->IsAnimated() || character->TurnLocked());
  });
}

// --- the computer turn

void CharactersManager::PlayTurn() {
  if (IsPlayingTurn()) {
    engine::Log::warning("The computer turn is already playing");
    return;
  }
  playTurn_ = startRoutine(PlayTurnRoutine());
}

// Needs both: the flag drops before the routine's last call, while the routine still counts as
// running, and a routine stopped halfway would leave the flag set.
bool CharactersManager::IsPlayingTurn() const { return playing_ && playTurn_.running(); }

engine::Routine CharactersManager::PlayTurnRoutine() {
  playing_ = true;
  played_.clear();
  // Backwards, so a character spawned during the turn is appended behind the index and waits for
  // the next turn.
  for (int i = static_cast<int>(iaCharacters_.size()) - 1; i >= 0; --i) {
    // Several removals during one character's turn can leave the index past the end.
    if (i >= static_cast<int>(iaCharacters_.size())) continue;
    engine::Handle<world::InGameEntity> character = iaCharacters_[static_cast<std::size_t>(i)];
    // Removals shift the list, which is why played_ is needed. In [a, b, c], if c kills a, the
    // list becomes [b, c] and index 1 is c again; it is skipped, and b plays at index 0.
    if (!Exists(character.get()) || std::find(played_.begin(), played_.end(), character) != played_.end()) continue;

    OnCharacterTurn.raise(character.get());
    played_.push_back(character);
    character->FireEvent("TurnStart");
    // Being listed counts as well as existing, so a character taken off the list in mid-turn stops
    // playing.
    auto stillPlaying = [this, &character] { return Exists(character.get()) && Listed(character.get()); };
    for (int actions = 0; stillPlaying() && CharacterOf(character.get()) &&
                          CharacterOf(character.get())->ActionPoints() > 0;) {
      // A guard against an endless turn: a character that regains points as fast as it spends them
      // would otherwise never leave the loop.
      if (++actions > kMaxActionsPerTurn) {
        engine::Log::error("Computer character " + character->Id() + " kept its action points: its turn is cut short");
        break;
      }
      character->FireEvent("ActionStart");
      // Checked again because the handlers of ActionStart may have destroyed the character.
      if (Exists(character.get())) character->FireEvent("Play");
      // Holds the next action until the character and the hero have finished animating and no lock
      // remains. It ends at once if the character dies or is unlisted, so a dead one cannot block
      // the turn.
      co_await engine::WaitWhile{[&] {
        world::InGameEntity* c = character.get();
        return stillPlaying() && (c->IsAnimated() || HeroAnimated() || c->TurnLocked());
      }};
      // The point is paid after the action, whether or not the action did anything. The handle may
      // be empty by now, which CharacterOf turns into null.
      if (auto* points = CharacterOf(character.get())) points->UseActionPoints(1);
    }
    // Points for the next turn are granted at the end of this one; the first turn uses those
    // gained on Spawn.
    if (auto* points = Exists(character.get()) ? CharacterOf(character.get()) : nullptr)
      points->GainActionPoints(points->ActionPointsPerTurn());
  }

  // TurnEnd goes out after all have played, to characters spawned during the turn as well.
  auto snapshot = iaCharacters_;
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
    if (Exists(it->get())) (*it)->FireEvent("TurnEnd");
  std::erase_if(iaCharacters_, [](const auto& listed) { return !Exists(listed.get()); });
  played_.clear();
  // Cleared before EndIATurn, so that IsPlayingTurn already answers false to whatever that call
  // sets off.
  playing_ = false;
  TurnContext::instance().EndIATurn();
}

// --- deaths

void CharactersManager::Kill(world::InGameEntity* character, world::Entity* killer, bool dropLoot) {
  // A character covering several squares, or hit again in the frame it died, dies once.
  if (!character || !killed_.insert(character->object()->instanceId()).second) return;
  world::InGameEntity* hero = Hero();
  auto* pnj = character->object()->getComponent<PNJ>();
  // Runic points require the hero's own blow, whereas the score in CreditKill also counts kills by
  // the hero's friends.
  if (hero && killer == hero && pnj && !pnj->IsFriend(hero)) TurnContext::instance().AddRunicPoints(1);
  // Loot is handled while the character still holds its squares and its place on the list.
  if (dropLoot) character->object()->addComponent<DropLootGoal>()->TakeAction();
  for (world::Square* square : character->CurrentSquares()) square->Vacate(world::Slot::Character, character);
  RemoveIACharacter(character);
  // Reads the victim's components, so it must come before the destruction is requested.
  CreditKill(character, killer);
  ShowKillParticles(*character);
  if (character == hero)
    character->object()->setActive(false);
  else
    character->object()->destroy();
}

void CharactersManager::CreditKill(world::InGameEntity* character, world::Entity* killer) {
  world::InGameEntity* hero = Hero();
  if (!hero || !killer) return;
  auto* killerPnj = killer->object()->getComponent<PNJ>();
  // A kill counts for the hero when the hero or a friend of the hero struck; without a killer
  // nothing is credited.
  bool forTheHero = killer == hero || (killerPnj && killerPnj->IsFriend(hero));
  Character* victim = CharacterOf(character);
  if (!forTheHero || !victim) return;
  auto* pnj = character->object()->getComponent<PNJ>();
  // A human counts as innocent even if hostile, and so does a creature friendly to the hero. Other
  // creatures raise the score by their threat value, so a threat of 3 adds 3.
  if (!victim->IsCreature() || (pnj && pnj->IsFriend(hero))) {
    hero->FireEvent("InnocentKilled", world::EventArgs(1));
  } else {
    hero->FireEvent("IncreaseEnemyKilledScore", world::EventArgs(victim->ThreatValue()));
    TurnContext::instance().CreatureDestroyed();
  }
}

void CharactersManager::ShowKillParticles(const world::InGameEntity& character) {
  world::ObjectPooler* pool = KillParticlesPool();
  engine::Object* particles = pool ? pool->PooledObject() : nullptr;
  if (!particles) return;
  particles->setWorldPosition(character.object()->worldPosition());
  auto* sprite = character.object()->getComponent<engine::SpriteRenderer>();
  // The particles take the victim's sorting order, so they are drawn at its depth and not at that
  // of the pooled object's previous use.
  if (sprite)
    for (auto* renderer : particles->getComponentsInChildren<engine::Renderer>(true)) renderer->sortingOrder = sprite->sortingOrder;
  // Switched on last, once position and sorting are set, so the effect does not start at its old
  // place.
  particles->setActive(true);
}

}  // namespace turn
