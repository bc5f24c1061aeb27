/*
 * Judges conditions on blows and on loot, and finds them by class name. The level conditions share
 * LevelCoversHealth and differ in whose health they read: the damage source's, or that of the
 * actor RealActorOf resolves. Components are looked up through small interfaces, and a missing one
 * makes the condition false.
 */
#include "engine/base/Log.h"
#include "engine/objects/Object.h"
#include "world/board/BoardRoles.h"
#include "world/board/InGameEntity.h"
#include "world/health/ConditionSubjects.h"
#include "world/health/DamageObject.h"
#include "world/health/DamageObjectCondition.h"
#include "world/health/HealthHooks.h"
#include "world/health/IsAlive.h"
#include "world/health/SimpleCondition.h"

namespace world {

namespace {

template <class T>
T* ComponentOf(const InGameEntity* entity) {
  return entity ? entity->object()->getComponent<T>() : nullptr;
}

// The runic level of the judged loot is at least the actor's health; both must carry what
// is read.
bool LevelCoversHealth(const InGameEntity* upgradable, const InGameEntity* actor) {
  auto* level = ComponentOf<RunicLevelHolder>(upgradable);
  auto* health = ComponentOf<IsAlive>(actor);
  // Equality passes: level 3 covers health 3 but not health 4.
  return level && health && level->CurrentLevel() >= health->Health();
}

}  // namespace

InGameEntity* RealActorOf(InGameEntity* entity) {
  // Loot lying on the board has no bearer, so this gives null, not the loot itself; callers must
  // check.
  if (auto* loot = ComponentOf<LootBearerSource>(entity)) return loot->Bearer();
  return entity;
}

bool ActorHPLessOrEqualLevel::IsValid(InGameEntity* loot, const DamageObject& damage) const {
  return damage.Source() && LevelCoversHealth(loot, damage.Source());
}

bool IsMemorizedDamageSource::IsValid(InGameEntity* loot, const DamageObject& damage) const {
  auto* memory = ComponentOf<DamageSourceMemory>(loot);
  return memory && damage.Source() && memory->IsMemorized(damage.Target()) && damage.Target();
}

bool IsWeapon::IsValid(InGameEntity*, const DamageObject& damage) const {
  InGameEntity* weapon = damage.Weapon();
  return weapon && weapon->object()->getComponent<WeaponRole>() && damage.Target();
}

bool SimpleActorHPLessOrEqualLevel::IsValid(InGameEntity* entity) const {
  InGameEntity* actor = RealActorOf(entity);
  // The level is read from the entity itself, the health from its bearer when it is carried loot.
  return actor && LevelCoversHealth(entity, actor);
}

// Names are matched exactly, including case. The result points to a shared static object that
// callers must not delete, and is null, after a log, for an unknown name.
const DamageObjectCondition* DamageObjectCondition::Named(const std::string& className) {
  static const ActorHPLessOrEqualLevel actorHp;
  static const IsMemorizedDamageSource memorized;
  static const IsWeapon weapon;
  if (className == "ActorHPLessOrEqualLevel") return &actorHp;
  if (className == "IsMemorizedDamageSource") return &memorized;
  if (className == "IsWeapon") return &weapon;
  engine::Log::error("Unknown damage condition: " + className);
  return nullptr;
}

const SimpleCondition* SimpleCondition::Named(const std::string& className) {
  // One instance serves all callers, so a condition must keep no state between judgements.
  static const SimpleActorHPLessOrEqualLevel actorHp;
  if (className == "SimpleActorHPLessOrEqualLevel") return &actorHp;
  engine::Log::error("Unknown condition: " + className);
  return nullptr;
}

}  // namespace world
