/*
 * Answers a blow by making the attacker, not the one struck, lose a weapon. TakeDamage checks the
 * blow, the distance and the chance, in that order, before it touches the attacker's
 * WeaponCarrier. RunicUpgrade raises the chance that later blows are tested against.
 */
#include "effects/combat/Disarm.h"

#include "effects/core/EffectRules.h"
#include "effects/core/EffectText.h"
#include "loot/carriers/DefaultLootCarrier.h"
#include "services/Lang.h"
#include "turn/characters/InGameEntityHelper.h"
#include "world/board/InGameEntity.h"
#include "world/health/DamageObject.h"

namespace effects {

const EffectHandlers& Disarm::Handlers() const {
  static const EffectHandlers table(Effect::Handlers(), {{"TakeDamage", EffectHandlers::of(&Disarm::TakeDamage)},
                                                         {"RunicUpgrade", EffectHandlers::of(&Disarm::RunicUpgrade)}});
  return table;
}

bool Disarm::TakeDamage(world::DamageObject* damage) {
  if (!damage) {
    ReportArgumentError(*this, "TakeDamage", "without a blow");
    return false;
  }
  world::InGameEntity* source = damage->Source();
  world::InGameEntity* target = damage->Target();
  // Poison, the storm and a blow from afar disarm nobody.
  if (!source || !target || !turn::InGameEntityHelper::TargetAdjacentInteractableSquare(source, target)) return false;
  // Rolled after the adjacency test, so a blow from afar costs no roll.
  if (!EffectRules::Chance(probability)) return false;
  auto* carrier = source->object()->getComponent<loot::WeaponCarrier>();
  if (!carrier) return false;
  auto weapons = carrier->Loots();
  // An attacker with empty hands has to stop here, since front() of an empty list is undefined.
  if (weapons.empty()) return false;
  carrier->ThrowLoot(weapons.front());
  return true;
}

// The bonus adds up rune by rune: 5 with a bonus of 3 gives 8, then 11.
bool Disarm::RunicUpgrade() {
  probability += runeBonus;
  return true;
}

std::string Disarm::EffectDescription() {
  return services::Lang::Str("disarm_effect", {std::to_string(probability)});
}

std::string Disarm::RunicUpgradeDescription() {
  // The same sum as in RunicUpgrade; change both together, or the preview promises another number.
  return services::Lang::Str("disarm_effect", {EffectText::RuneNumber(probability, probability + runeBonus)});
}

}  // namespace effects
