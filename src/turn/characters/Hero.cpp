/*
 * Events fired on the hero's entity become run statistics, signals and calls into the turn
 * context. OnEvent offers each event to the loot handling first, then to its own chain, and Relay
 * forwards what remains to the signals. A Death event leads through BeforeDeath either straight to
 * Death or to the revive screen, whose answer comes back through Revive or DeclineRevive. While
 * that answer is pending the hero object is inactive, his turn is locked and
 * world::GameData::reviveMenuIsOpen is set; both answers clear that flag.
 */
#include "turn/characters/Hero.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/objects/Object.h"
#include "engine/time/Random.h"
#include "turn/TurnContext.h"
#include "turn/characters/CharactersManager.h"
#include "turn/characters/HeroLootHooks.h"
#include "world/GameContext.h"
#include "world/GameData.h"
#include "world/board/InGameEntity.h"
#include "world/health/IsAlive.h"
#include "world/health/KillerArgument.h"

namespace turn {

namespace {

// The loot a loot event names first, if it names any.
engine::Object* LootArgument(const world::EventArgs* args) {
  return args && !args->empty() ? args->object(0) : nullptr;
}

}  // namespace

world::InGameEntity* Hero::Self() const { return object()->getComponent<world::InGameEntity>(); }

// Whole-number points are summed first, the fractional parts follow in float, and rounding happens
// once at the end. With 95 points, 100 turns, 2 collectibles and no pacific stage this gives 95 -
// 10 + 0.5 = 85.5, returned as 86; 86.5 would give 86 too. The pacific term grows with the square:
// 5 such stages add 10, 10 add 40.
int Hero::GetScore() const {
  auto& context = world::GameContext::instance();
  int points = enemyKilledScore + 3 * discoveredParallelWorlds + 15 * context.StageNumber() + discoveryPoints +
               30 * context.NumBoss();
  float score = static_cast<float>(points);
  score += static_cast<float>(numTurns) / -10.0f;
  score += static_cast<float>(collectiblePicked) * 0.25f;
  score += static_cast<float>(pacificStages * pacificStages) / 2.5f;
  // Halves go to the even neighbour.
  return static_cast<int>(std::nearbyint(score));
}

// Raised even without a mana source, as 0 of 0, so listeners get a starting value either way.
void Hero::start() {
  auto* mana = object()->getComponent<ManaSource>();
  OnManaChange.raise(mana ? mana->Mana() : 0, mana ? mana->ManaMax() : 0);
}

void Hero::onDestroy() {
  if (engine::Object* indicator = object()->findChild("Health")) indicator->setActive(true);
}

// Only Interaction can make this return true; loot events and plain notifications report false
// even when they were handled.
bool Hero::OnEvent(const std::string& eventId, world::EventArgs* args) {
  auto& context = TurnContext::instance();
  if (HandleLootEvent(eventId, args)) return false;
  if (eventId == "TurnStart") {
    ++numTurns;
    UpdateLootChoiceSpecialAction();
    int stage = world::GameContext::instance().StageNumber();
    if (stage == 2 || stage == 4) context.DisplayTutorial("SkipTurn");
  } else if (eventId == "OnNewLevel") {
    // The flag still describes the stage just left, so it has to be counted before it is set again
    // for the new one. One ApplyDamageEffect in between clears it.
    if (isPacificStage) ++pacificStages;
    isPacificStage = true;
  } else if (eventId == "ApplyDamageEffect") {
    isPacificStage = false;
  } else if (eventId == "IncreaseEnemyKilledScore") {
    // The added 1 makes a kill of threat 0 still count: threat 0 gives 1 point, threat 3 gives 4.
    // Without an integer argument nothing is added.
    if (auto threat = args ? args->integer(0) : std::nullopt) enemyKilledScore += *threat + 1;
  } else if (eventId == "InnocentKilled") {
    ++innocentKilled;
  } else if (eventId == "AddDiscoveryPoints") {
    if (auto n = args ? args->integer(0) : std::nullopt) discoveryPoints += *n;
  } else if (eventId == "AddDiscoveredParallelWorld") {
    ++discoveredParallelWorlds;
  } else if (eventId == "AddCollectiblePicked") {
    ++collectiblePicked;
  } else if (eventId == "PickUpCoin") {
    OnCoinsUpdate.raise();
    context.DisplayTutorial("Coins");
  } else if (eventId == "PickUpMana") {
    context.DisplayTutorial("ManaBubble");
  } else if (eventId == "Interaction") {
    return Interaction(args ? args->get<world::InGameEntity>(0) : nullptr);
  } else if (eventId == "Death") {
    if (auto* killer = args ? args->get<world::KillerArgument>(0) : nullptr) BeforeDeath(killer->killer);
  } else {
    Relay(eventId, args);
  }
  return false;
}

// True means the event name was recognised, not that something happened: a missing loot or an
// unset hook still consumes the event, and it then never reaches the rest of OnEvent.
bool Hero::HandleLootEvent(const std::string& eventId, world::EventArgs* args) {
  world::InGameEntity* self = Self();
  if (eventId == "OnLoot" || eventId == "DisplayLootChoice") {
    engine::Object* loot = LootArgument(args);
    auto& hook = eventId == "OnLoot" ? HeroLootHooks::OnLoot : HeroLootHooks::DisplayLootChoice;
    if (self && loot && hook) hook(*self, *loot);
  } else if (eventId == "PickUpLoot") {
    // The take button is refreshed before the signal goes out, so listeners run after the hook;
    // OnMoveFinish keeps the same order.
    UpdateLootChoiceSpecialAction();
    RelayLoot(OnPickUpLoot, args);
  } else if (eventId == "OnMoveFinish") {
    UpdateLootChoiceSpecialAction();
    OnMoveFinish.raise();
  } else if (eventId == "EquipItem") {
    RelayLoot(OnEquipItem, args);
  } else if (eventId == "EquipSpell") {
    RelayLoot(OnEquipSpell, args);
  } else if (eventId == "BeforeUnequip") {
    RelayLoot(OnBeforeUnequipLoot, args);
  } else if (eventId == "Unequip") {
    RelayLoot(OnUnequipLoot, args);
  } else {
    return false;
  }
  return true;
}

void Hero::UpdateLootChoiceSpecialAction() {
  world::InGameEntity* self = Self();
  if (self && HeroLootHooks::UpdateLootChoiceSpecialAction) HeroLootHooks::UpdateLootChoiceSpecialAction(*self);
}

// Stays silent when the event names no loot or the object carries no LootRole, so listeners never
// receive null from here.
void Hero::RelayLoot(engine::Signal<world::LootRole*>& signal, world::EventArgs* args) {
  engine::Object* loot = LootArgument(args);
  if (auto* role = loot ? loot->getComponent<world::LootRole>() : nullptr) signal.raise(role);
}

void Hero::Relay(const std::string& eventId, world::EventArgs* args) {
  // Both integers must be present; an event with only one of them raises nothing rather than a
  // made-up second value.
  auto pair = [args](engine::Signal<int, int>& signal) {
    auto a = args ? args->integer(0) : std::nullopt;
    auto b = args ? args->integer(1) : std::nullopt;
    if (a && b) signal.raise(*a, *b);
  };
  if (eventId == "HealthPointsChange") pair(OnHealthPointsChange);
  else if (eventId == "ManaChange") pair(OnManaChange);
  else if (eventId == "ActionStart") OnActionStart.raise();
  else if (eventId == "TurnEnd") OnTurnEnd.raise();
  else if (eventId == "GainActionPoints") OnActionPointsGained.raise();
  else if (eventId == "UseActionPoints") OnActionPointsUsed.raise();
  else if (eventId == "ActionPointsLost") OnActionPointsLost.raise();
  else if (eventId == "LootThrown") OnLootThrown.raise();
  else if (eventId == "ReplaceLoot") OnReplaceLoot.raise();
  else if (eventId == "GainCoins" || eventId == "LoseCoins") OnCoinsUpdate.raise();
}

// The hero's own components get the first word through OnInteraction, and a true answer there ends
// the matter. Otherwise the result is that of the actor's MeleeAttack.
bool Hero::Interaction(world::InGameEntity* actor) {
  world::InGameEntity* self = Self();
  if (!actor || !self) return false;
  if (self->FireEvent("OnInteraction", world::EventArgs(actor))) return true;
  return actor->FireEvent("MeleeAttack", world::EventArgs(actor, self));
}

void Hero::BeforeDeath(const world::EntitySimpleStruct& killer) {
  // A further Death event while the offer is pending is ignored, so it neither draws again nor
  // opens a second screen.
  if (world::GameData::reviveMenuIsOpen) return;
  world::InGameEntity* self = Self();
  // Taken before the outcome is known; Revive holds the matching UnlockTurn.
  if (self) self->LockTurn();
  // The draw is made only when every earlier test lets the offer through.
  bool final = isDead || TurnContext::instance().StormIsVisible() || isResurrected || killer.entityId == "Storm" ||
               engine::Random::shared().range(0, 100) >= kReviveChance;
  if (final) {
    Death(killer);
    return;
  }
  // Set when the offer is made, not when it is accepted, so a run gets at most one offer and the
  // next death is final.
  isResurrected = true;
  object()->setActive(false);
  world::GameData::reviveMenuIsOpen = true;
  TurnContext::instance().ReviveScreen(killer);
}

void Hero::Death(const world::EntitySimpleStruct& killer) {
  if (isDead) return;
  // Set ahead of the signal and the calls below, so a Death that comes in while they run returns
  // at the guard above.
  isDead = true;
  OnHeroDeath.raise();
  engine::Log::info("Hero killed by " + killer.entityId);
  TurnContext::instance().GameOver(killer);
  // The kill comes last, after the listeners and GameOver have run, and asks for the loot to be
  // dropped.
  if (CharactersManager::instance) CharactersManager::instance->Kill(Self(), killer.entity.get(), true);
}

void Hero::Revive() {
  world::InGameEntity* self = Self();
  // Undoes the deactivation made in BeforeDeath before health is restored. Half is a whole-number
  // division: a maximum of 7 gives 3, and a maximum of 1 would give 0 but is raised to 1.
  object()->setActive(true);
  if (auto* alive = object()->getComponent<world::IsAlive>())
    alive->RestoreHealthPoints(std::max(1, alive->HealthMax() / 2));
  // Must be cleared here, or BeforeDeath would ignore the hero's next death.
  world::GameData::reviveMenuIsOpen = false;
  // A computer turn still to come or still playing starts the hero's turn when it ends;
  // starting one now as well would give him two.
  bool computerTurnPlaying = (CharactersManager::instance && CharactersManager::instance->IsPlayingTurn()) ||
                             TurnContext::instance().ComputerTurnUnderWay();
  if (!computerTurnPlaying) {
    TurnContext::instance().SetIsHeroTurn(true);
    TurnContext::instance().NewTurn();
  }
  if (self) {
    self->SetIsAnimated(false);
    self->UnlockTurn();
  }
}

// Goes to Death directly, not through BeforeDeath, so a refusal leads to no new draw or offer.
void Hero::DeclineRevive(const world::EntitySimpleStruct& killer) {
  world::GameData::reviveMenuIsOpen = false;
  Death(killer);
}

}  // namespace turn
