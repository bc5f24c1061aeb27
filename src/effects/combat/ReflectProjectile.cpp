/*
 * Answers a projectile by asking its sender to throw it back, and succeeds only when the sender
 * agrees. The chance is rolled before the ThrowBack event is fired, and the reflection is shown
 * last, so a refused throw shows nothing. Upgrade and description share NextProbability, so the
 * announced chance is the one that gets stored.
 */
#include "effects/combat/ReflectProjectile.h"

#include <algorithm>

#include "effects/core/EffectRules.h"
#include "effects/core/EffectText.h"
#include "engine/objects/Resources.h"
#include "engine/objects/Template.h"
#include "services/Lang.h"
#include "world/board/InGameEntity.h"

namespace effects {

const EffectHandlers& ReflectProjectile::Handlers() const {
  static const EffectHandlers table(
      Effect::Handlers(), {{"ProjectileProtection", EffectHandlers::of(&ReflectProjectile::ProjectileProtection)},
                           {"RunicUpgrade", EffectHandlers::of(&ReflectProjectile::RunicUpgrade)}});
  return table;
}

bool ReflectProjectile::ProjectileProtection(world::InGameEntity* attacker, engine::Object* projectile,
                                             world::InstanceIdArg id) {
  if (!attacker || !projectile) {
    // When both are missing, the report names the attacker.
    ReportArgumentError(*this, "ProjectileProtection", attacker ? "without a projectile" : "without an attacker");
    return false;
  }
  if (!EffectRules::Chance(probability)) return false;
  // Reflected only when the sender throws it back; otherwise the blow lands as usual, so
  // nothing waits for a projectile that never comes.
  if (!attacker->FireEvent("ThrowBack", world::EventArgs(attacker, projectile, id))) return false;
  ShowReflection();
  return true;
}

void ReflectProjectile::ShowReflection() const {
  // The animation is optional: the projectile is already on its way back, and a missing prefab
  // does not change the answer.
  if (animationPrefab.empty()) return;
  if (auto prefab = engine::Resources::loadTemplate(animationPrefab))
    prefab->instantiate()->setWorldPosition(object()->worldPosition());
}

// With the defaults of 10 and 15, runes give 25, 40, 55, 70 and 85; the next would make 100 and is
// cut to 99, where the chance then stays.
int ReflectProjectile::NextProbability() const { return std::min(kMaxProbability, probability + runicValue); }

bool ReflectProjectile::RunicUpgrade() {
  probability = NextProbability();
  return true;
}

std::string ReflectProjectile::EffectDescription() {
  return services::Lang::Str("reflect_projectile_effect", {std::to_string(probability)});
}

std::string ReflectProjectile::RunicUpgradeDescription() {
  return services::Lang::Str("reflect_projectile_effect", {EffectText::RuneNumber(probability, NextProbability())});
}

}  // namespace effects
