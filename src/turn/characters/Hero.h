#pragma once
#include <string>

#include "engine/objects/Signal.h"
#include "world/GameContext.h"
#include "world/core/EntitySimpleStruct.h"
#include "world/board/BoardRoles.h"
#include "world/core/GameComponent.h"

namespace world {
class InGameEntity;
}

namespace turn {

// A source of mana for the interface (the spell caster).
class ManaSource {
 public:
  virtual ~ManaSource() = default;
  virtual int Mana() const = 0;
  virtual int ManaMax() const = 0;
};

// Makes the chosen character the player's hero: the run statistics and the score, the
// notifications the interface listens to, the attack of a character that walks into him, and
// the decision at his death between the revive offer and the end of the run.
class Hero : public world::GameComponent {
 public:
  // A revive is offered when this draw from 0 to 99 falls below it.
  static constexpr int kReviveChance = 60;

  static inline engine::Signal<int, int> OnHealthPointsChange;
  static inline engine::Signal<int, int> OnManaChange;
  static inline engine::Signal<> OnActionStart;
  // The world's rules (the storm) hear these two as well.
  static inline engine::Signal<>& OnMoveFinish = world::GameContext::OnHeroMoveFinish;
  static inline engine::Signal<>& OnTurnEnd = world::GameContext::OnHeroTurnEnd;
  static inline engine::Signal<> OnActionPointsGained;
  static inline engine::Signal<> OnActionPointsUsed;
  static inline engine::Signal<> OnActionPointsLost;
  static inline engine::Signal<> OnLootThrown;
  static inline engine::Signal<> OnReplaceLoot;
  static inline engine::Signal<> OnCoinsUpdate;
  static inline engine::Signal<> OnHeroDeath;
  // The loot notifications: the loot concerned.
  static inline engine::Signal<world::LootRole*> OnPickUpLoot;
  static inline engine::Signal<world::LootRole*> OnEquipItem;
  static inline engine::Signal<world::LootRole*> OnEquipSpell;
  static inline engine::Signal<world::LootRole*> OnBeforeUnequipLoot;
  static inline engine::Signal<world::LootRole*> OnUnequipLoot;

  bool isDead = false;
  bool isResurrected = false;
  int enemyKilledScore = 0;
  int innocentKilled = 0;
  int collectiblePicked = 0;
  int discoveredParallelWorlds = 0;
  int discoveryPoints = 0;
  int numTurns = 0;
  bool isPacificStage = true;
  int pacificStages = 0;

  int GetScore() const;
  int EnemyKilledScore() const { return enemyKilledScore; }

  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;
  // A character walked into the hero: unless a component reacts, it attacks him.
  bool Interaction(world::InGameEntity* actor);
  // The hero's health reached 0 for good: the revive offer or the final death.
  void BeforeDeath(const world::EntitySimpleStruct& killer);
  void Death(const world::EntitySimpleStruct& killer);
  // The revive offer was accepted: the hero comes back with half his maximum health (at least
  // one point) and the action points he had. His turn goes on once: at once, or when the
  // computer turn that is still playing ends.
  void Revive();
  // The revive offer was refused.
  void DeclineRevive(const world::EntitySimpleStruct& killer);

 protected:
  void start() override;
  void onDestroy() override;

 private:
  world::InGameEntity* Self() const;
  // Loot events, answered through the loot rules' hooks; false when it is none of them.
  bool HandleLootEvent(const std::string& eventId, world::EventArgs* args);
  void UpdateLootChoiceSpecialAction();
  void RelayLoot(engine::Signal<world::LootRole*>& signal, world::EventArgs* args);
  void Relay(const std::string& eventId, world::EventArgs* args);
};

}  // namespace turn
