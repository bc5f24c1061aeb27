/*
 * Adds the attacker's missing health to a blow while damage bonuses are applied, provided the blow
 * was dealt with the object this component sits on.
 */
#include "loot/modifiers/AttackBonusWhenInjured.h"

#include "engine/objects/Object.h"
#include "services/Lang.h"
#include "world/board/InGameEntity.h"
#include "world/health/DamageObject.h"
#include "world/health/IsAlive.h"

namespace loot {

bool AttackBonusWhenInjured::OnEvent(const std::string& eventId, world::EventArgs* args) {
  if (eventId != "ApplyDamageBonus") return false;
  auto* damage = args ? args->get<world::DamageObject>(0) : nullptr;
  // Only blows dealt with this very weapon.
  if (!damage || !damage->Weapon() || damage->Weapon()->object() != object() || !damage->Target()) return false;
  world::InGameEntity* attacker = damage->Source();
  // An attacker at 14 of 20 health turns a blow of 5 into 11. With no source, or one without
  // IsAlive, the amount stays as it is but the method still returns true.
  if (auto* health = attacker ? attacker->object()->getComponent<world::IsAlive>() : nullptr)
    damage->SetAmount(damage->Amount() + health->HealthMax() - health->Health());
  return true;
}

std::string AttackBonusWhenInjured::EffectDescription() { return services::Lang::Str("attack_bonus_when_injured_effect"); }

}  // namespace loot
