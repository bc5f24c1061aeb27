#pragma once
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/objects/Handle.h"
#include "engine/time/Routine.h"
#include "engine/objects/Signal.h"
#include "world/GameContext.h"
#include "world/core/EventArgs.h"
#include "world/registry/ObjectPooler.h"
#include "world/registry/PrefabsManager.h"
#include "world/registry/SceneInstance.h"

namespace world {
class Entity;
class InGameEntity;
class Square;
}  // namespace world

namespace turn {

// The registry of character templates and the owner of the computer characters: it spawns
// them, keeps the turn order, tells them all of events, plays their turn and removes the dead.
class CharactersManager : public world::PrefabsManager, public world::SceneInstance<CharactersManager> {
  // Answers the board's character calls (spawn, tell every computer character) for the manager.
  struct BoardLink : world::ComputerCharacters {
    CharactersManager* manager = nullptr;
    world::InGameEntity* Spawn(const std::string& id, world::Square* square) override {
      return manager->Spawn(square, id);
    }
    void DispatchEvent(const std::string& eventId, world::EventArgs* args) override {
      manager->DispatchEvent(eventId, args);
    }
    void RemoveCharacters() override { manager->RemoveCharacters(); }
  };

 public:
  // Actions one character may take in one turn at most: effects that hand points back
  // within the turn must not keep it playing for ever.
  static constexpr int kMaxActionsPerTurn = 50;

  static inline engine::Signal<world::InGameEntity*> OnCharacterTurn;

  // The health indicator hung under every character and the particles left where one dies
  // (content paths).
  std::string healthPrefab;
  std::string killParticles;

  world::TemplatePtr HealthPrefab();
  const std::vector<engine::Handle<world::InGameEntity>>& IACharacters() const { return iaCharacters_; }

  // Creates the character and places it on the square's board; registered when the
  // placement succeeds. None when the template is unknown or the placement failed (the
  // object is then gone).
  world::InGameEntity* Spawn(world::Square* square, const std::string& id);
  void AddIACharacter(world::InGameEntity* character);
  void RemoveIACharacter(world::InGameEntity* character);
  // Keeps in the turn order only the characters standing on the row carried to the next board.
  void RemoveCharacters();
  // Fires the event on every listed character that still exists, last to first.
  void DispatchEvent(const std::string& eventId, world::EventArgs* args = nullptr);
  bool IsAnimated() const;
  void PlayTurn();
  bool IsPlayingTurn() const;
  void Kill(world::InGameEntity* character, world::Entity* killer, bool dropLoot);

  template <class T>
  static void describeFields(engine::Fields<T>& f) {
    PrefabsManager::describeFields(f);
    f.add("healthPrefab", &CharactersManager::healthPrefab).add("killParticles", &CharactersManager::killParticles);
  }

  // Set in code instead of by path (fixtures).
  void SetHealthPrefabTemplate(world::TemplatePtr prefab) { healthTemplate_ = std::move(prefab); }
  void SetKillParticlesTemplate(world::TemplatePtr prefab) { killParticlesTemplate_ = std::move(prefab); }

 protected:
  void awake() override;
  void onDestroy() override;

 private:
  engine::Routine PlayTurnRoutine();
  engine::Routine PlayCharacter(engine::Handle<world::InGameEntity> character);
  bool Listed(const world::InGameEntity* character) const;
  void HangHealthIndicator(engine::Object& character, const world::InGameEntity& entity);
  void CreditKill(world::InGameEntity* character, world::Entity* killer);
  void ShowKillParticles(const world::InGameEntity& character);
  world::ObjectPooler* KillParticlesPool();

  std::vector<engine::Handle<world::InGameEntity>> iaCharacters_;
  std::vector<engine::Handle<world::InGameEntity>> played_;
  std::unordered_set<engine::InstanceId> killed_;
  engine::RoutineHandle playTurn_;
  bool playing_ = false;
  world::TemplatePtr healthTemplate_;
  world::TemplatePtr killParticlesTemplate_;
  std::unique_ptr<world::ObjectPooler> killParticlesPooler_;
  BoardLink boardLink_;
};

}  // namespace turn
