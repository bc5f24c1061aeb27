/*
 * Turns several events into the same kind of blow. The handlers work out who attacks and who is
 * hit, then Strike turns away a missing party and hands the range and the type to a DamageRoll.
 * NextBounds decides what a rune does, both for the upgrade and for the text that announces it.
 */
#include "effects/combat/RandomDamage.h"

#include <tuple>

#include "effects/combat/DamageRoll.h"
#include "effects/core/EffectRules.h"
#include "effects/core/EffectText.h"
#include "loot/Weapon.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace effects {

const EffectHandlers& RandomDamage::Handlers() const {
  static const EffectHandlers table(Effect::Handlers(),
                                    {{"AttackEffect", EffectHandlers::of(&RandomDamage::AttackEffect)},
                                     {"ProjectileDamage", EffectHandlers::of(&RandomDamage::ProjectileDamage)},
                                     {"SquareIsStomped", EffectHandlers::of(&RandomDamage::SquareIsStomped)},
                                     {"RunicUpgrade", EffectHandlers::of(&RandomDamage::RunicUpgrade)}});
  return table;
}

std::string RandomDamage::DisplayDamages() const { return EffectText::Range(attackMin, attackMax); }

bool RandomDamage::AttackEffect(world::InGameEntity* attacker, world::InGameEntity* target) {
  return Strike("AttackEffect", attacker, target);
}

bool RandomDamage::ProjectileDamage(world::InGameEntity* attacker, world::InGameEntity* target,
                                    world::InstanceIdArg id) {
  // A hit that belongs to another instance is no error: it is answered with false and not
  // reported.
  if (!EffectRules::IsOwnInstance(*object(), id)) return false;
  return Strike("ProjectileDamage", attacker, target);
}

bool RandomDamage::SquareIsStomped(world::InGameEntity* walker, world::Square*) {
  // The roles are turned round here: the object's own entity attacks and the walker is the target.
  // An object without an entity gives a null attacker, which Strike reports.
  return Strike("SquareIsStomped", object()->getComponent<world::InGameEntity>(), walker);
}

bool RandomDamage::DefaultEffect(world::EventArgs* args) {
  if (!args || args->size() < 2) {
    ReportArgumentError(*this, "its default", "without an attacker and a target");
    return false;
  }
  // Two arguments can still read as null, which is left to Strike to report.
  return Strike("its default", args->get<world::InGameEntity>(0), args->get<world::InGameEntity>(1));
}

bool RandomDamage::Strike(const std::string& eventId, world::InGameEntity* attacker, world::InGameEntity* target) {
  if (!attacker || !target) {
    ReportArgumentError(*this, eventId, attacker ? "without a target" : "without an attacker");
    return false;
  }
  // The weapon is this object's own entity and may be null, unlike the attacker and the target.
  // The true below means that a blow was sent, not that it hurt: the rolled amount is not looked
  // at.
  DamageRoll{attackMin, attackMax, damageType}.Strike(attacker, target, object()->getComponent<world::InGameEntity>());
  return true;
}

std::pair<int, int> RandomDamage::NextBounds() const {
  // Without a Weapon both bounds rise together, so 2-4 becomes 3-5 and the width stays the same.
  if (!object()->getComponent<loot::Weapon>()) return {attackMin + 1, attackMax + 1};
  // A weapon widens, then raises, in turn: 2-4 goes 3-4, 3-5, 4-5, 4-6.
  if (attackMin == attackMax || attackMax - attackMin != attackGap) return {attackMin, attackMax + 1};
  // Equal bounds do not get this far, since raising the min of 3-3 would put it above the max.
  // With an attackGap of 2, 2-4 becomes 3-4 here; the next rune finds a width of 1 and widens it
  // to 3-5.
  return {attackMin + 1, attackMax};
}

bool RandomDamage::RunicUpgrade() {
  // Both bounds are worked out from the old pair before either is stored, so the new min cannot
  // affect the new max.
  std::tie(attackMin, attackMax) = NextBounds();
  return true;
}

std::string RandomDamage::RunicUpgradeDescription() {
  auto [min, max] = NextBounds();
  return EffectText::Range(min, max);
}

}  // namespace effects
