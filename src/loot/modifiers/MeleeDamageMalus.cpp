/*
 * Takes malus off a blow between neighbours while damage bonuses are applied.
 */
#include "loot/modifiers/MeleeDamageMalus.h"

#include <algorithm>

#include "services/Lang.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/health/DamageObject.h"

namespace loot {

namespace {

// Looks for a square beside the attacker that the target occupies, so touching any part of a
// larger target counts.
bool Touching(const world::InGameEntity& attacker, const world::InGameEntity& target) {
  // Kept in one variable because the search needs begin and end from the same container.
  const auto footprint = target.CurrentSquares();
  for (world::Square* square : attacker.AdjacentSquares())
    if (std::find(footprint.begin(), footprint.end(), square) != footprint.end()) return true;
  return false;
}

}  // namespace

bool MeleeDamageMalus::OnEvent(const std::string& eventId, world::EventArgs* args) {
  if (eventId != "ApplyDamageBonus") return false;
  auto* damage = args ? args->get<world::DamageObject>(0) : nullptr;
  if (!damage || !damage->Source() || !damage->Target() || !Touching(*damage->Source(), *damage->Target())) return false;
  // With a malus of 2, a blow of 5 is set to 3.
  damage->SetAmount(damage->Amount() - malus);
  return true;
}

std::string MeleeDamageMalus::EffectDescription() {
  return services::Lang::Str("melee_damage_malus_effect", {std::to_string(malus)});
}

}  // namespace loot
