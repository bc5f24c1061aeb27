/*
 * Scales the amount of a blow that matches one of the listed types, and can show a floating text
 * at the object's position.
 */
#include "loot/modifiers/DamageMultiplier.h"

#include <algorithm>

#include "engine/objects/Object.h"
#include "services/Lang.h"
#include "world/health/DamageObject.h"
#include "world/health/HealthHooks.h"

namespace loot {

bool DamageMultiplier::OnEvent(const std::string& eventId, world::EventArgs* args) {
  if (eventId != "ApplyDamageModifier") return false;
  auto* damage = args ? args->get<world::DamageObject>(0) : nullptr;
  // One matching type is enough and several still multiply once; an empty list matches nothing.
  if (!damage || std::none_of(types.begin(), types.end(), [&](const auto& t) { return damage->IsType(t); }))
    return false;
  // The cast drops the fraction: 5 at 0.5 gives 2.
  damage->SetAmount(static_cast<int>(multiplicator * static_cast<float>(damage->Amount())));
  if (isSuperEffective)
    if (const auto& show = world::HealthHooks::instance().showFloatingText)
      show(services::Lang::Str("super_effective"), object()->worldPosition(), {0, 255, 0, 255}, 1.0f);
  return true;
}

}  // namespace loot
