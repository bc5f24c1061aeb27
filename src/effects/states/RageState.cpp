#include "effects/states/RageState.h"

#include "world/board/InGameEntity.h"
#include "world/health/DamageObject.h"

namespace effects {

namespace {

bool StandsNextTo(const world::InGameEntity& source, const world::InGameEntity* target) {
  for (world::Square* square : source.DiagonalAndAdjacentSquares())
    if (square->Character() == target) return true;
  return false;
}

}  // namespace

void RageState::OnStateAdded() { PlayAnimation("RageState", 1, true); }

bool RageState::OnEvent(const std::string& eventId, world::EventArgs* args) {
  if (eventId != "ApplyDamageBonus" || !args) return false;
  auto* damage = args->get<world::DamageObject>(0);
  if (!damage || !damage->IsType("Physical") || !damage->Source() || !damage->Target()) return false;
  if (!StandsNextTo(*damage->Source(), damage->Target())) return false;
  damage->SetAmount(damage->Amount() + boost);
  return true;
}

void RageState::OnEndIATurn() {
  if (--numTurns < 0) End();
}

}  // namespace effects
