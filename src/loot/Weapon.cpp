/*
 * Resolves a weapon's attack, from the range test to the blow. Events enter through Handle; Attack
 * checks reach, lets the target react, plays the movement and passes to CertainAttack, which rolls
 * accuracy. The weapon deals no damage itself: PassPair hands "AttackEffect" to the other
 * components of its object. For computer characters, ProposeAttack only queues an action that
 * calls Attack later.
 */
#include "loot/Weapon.h"

#include <algorithm>

#include "engine/objects/Object.h"
#include "engine/time/Random.h"
#include "loot/weapons/EffectRange.h"
#include "turn/ai/WeightedActionList.h"
#include "world/GameContext.h"
#include "world/board/InGameEntity.h"
#include "world/core/IntObject.h"
#include "world/health/HealthHooks.h"
#include "world/registry/BoardVisibility.h"

namespace loot {

namespace {

constexpr int kAttackPriority = 100;

}  // namespace

// Capped at 100: with a bonus of 5, 90 becomes 95 and 98 becomes 100.
int Weapon::RaisedAccuracy() const { return std::min(100, accuracy + runeAccuracyBonus); }

std::string Weapon::RunicUpgradeDescription() { return std::to_string(RaisedAccuracy()) + "%"; }

int Weapon::AccuracyValue() {
  world::InGameEntity* owner = Owner();
  return owner ? world::QueryValue(owner, "WeaponAccuracyValue", accuracy) : accuracy;
}

std::vector<EffectRange*> Weapon::EffectRanges() const { return object()->getComponents<EffectRange>(); }

bool Weapon::CanAttack(world::InGameEntity* attacker, world::InGameEntity* target) const {
  auto ranges = EffectRanges();
  // One range that reaches the target is enough; a weapon with no EffectRange can attack nobody.
  return std::any_of(ranges.begin(), ranges.end(), [&](EffectRange* r) { return r->IsWithinRange(attacker, target); });
}

bool Weapon::Attack(world::InGameEntity* attacker, world::InGameEntity* target) {
  // Tested again here because a proposed attack runs later, when either character may have moved
  // or gone.
  if (!attacker || !target || !CanAttack(attacker, target)) return false;
  // A character that reacts to being approached (a merchant) is not struck.
  if (target->FireEvent("OnInteraction", world::EventArgs(attacker))) return true;
  AttackMovement(attacker, target);
  CertainAttack(attacker, target);
  return true;
}

void Weapon::CertainAttack(world::InGameEntity* attacker, world::InGameEntity* target) {
  if (!attacker || !target) return;
  // The roll goes from 0 to 99: an accuracy of 85 misses on 85 to 99, 15 times in 100, and 100
  // never misses.
  if (engine::Random::shared().range(0, 100) >= AccuracyValue()) {
    Miss(attacker);
    return;
  }
  PassPair("AttackEffect", attacker, target);
}

void Weapon::Miss(world::InGameEntity* attacker) {
  // Nothing is heard from a board the player does not see.
  if (attacker && world::StandsOnHeroBoard(attacker->object())) world::GameContext::instance().PlayGameSound("Miss");
  auto& show = world::HealthHooks::instance().showFloatingText;
  if (show) show("Miss!", object()->worldPosition(), world::Rgba32{255, 255, 255, 255}, 1.0f);
}

void Weapon::AttackMovement(world::InGameEntity* attacker, world::InGameEntity* target) {
  PassPair("AttackMovement", attacker, target);
}

void Weapon::PassPair(const std::string& eventId, world::InGameEntity* attacker, world::InGameEntity* target) {
  for (auto* component : object()->getComponents<world::GameComponent>()) {
    // Without this skip, "AttackMovement" would come back through Handle to AttackMovement and
    // call itself without end.
    if (component == this) continue;
    world::EventArgs pair(attacker, target);
    component->OnEvent(eventId, &pair);
  }
}

void Weapon::ProposeAttack(world::EventArgs& args) {
  auto* proposals = args.get<turn::WeightedActionList>(0);
  auto* attacker = args.get<world::InGameEntity>(1);
  auto* target = args.get<world::InGameEntity>(2);
  if (!proposals || !CanAttack(attacker, target)) return;
  // Kept as handles, not raw pointers, since the action runs after this event; get() may then give
  // null, which Attack refuses.
  attackActionAttacker_ = attacker;
  attackActionTarget_ = target;
  proposals->Add({kAttackPriority, [this] { return Attack(attackActionAttacker_.get(), attackActionTarget_.get()); }});
}

bool Weapon::Handle(const std::string& eventId, world::EventArgs* args) {
  auto pair = [args](std::size_t i) { return args ? args->get<world::InGameEntity>(i) : nullptr; };
  if (eventId == "AttackAction") {
    if (args) ProposeAttack(*args);
  } else if (eventId == "MeleeAttack") {
    // The one branch that reports an answer: true if the target was in reach, even when the blow
    // misses.
    return Attack(pair(0), pair(1));
  } else if (eventId == "CertainAttack") {
    CertainAttack(pair(0), pair(1));
  } else if (eventId == "AttackMovement") {
    AttackMovement(pair(0), pair(1));
  } else if (eventId == "RunicUpgrade") {
    accuracy = RaisedAccuracy();
  }
  return false;
}

}  // namespace loot
