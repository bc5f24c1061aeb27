/*
 * Pushes the target of a weapon's blow in a straight line away from the attacker.
 * ApplyDamageEffect() checks the blow and rolls the chance, PushedTo() steps from square to square
 * with Next() until one is blocked, and the target then moves to the last free square in a single
 * call.
 */
#include "effects/combat/Bump.h"

#include "effects/core/EffectRules.h"
#include "services/Lang.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/board/SquareHelper.h"
#include "world/health/DamageObject.h"
#include "world/health/IsAlive.h"

namespace effects {

namespace {
// The next square of a push away from the attacker; none for no direction.
world::Square* Next(const world::Square& square, world::Direction away) {
  using D = world::Direction;
  // Diagonals push along the column: SOUTH_EAST goes down just as SOUTH does, and only a pure WEST
  // or EAST pushes sideways.
  switch (away) {
    case D::SOUTH:
    case D::SOUTH_EAST:
    case D::SOUTH_WEST:
      return square.SquareBelow();
    case D::WEST:
      return square.SquareLeft();
    case D::EAST:
      return square.SquareRight();
    case D::NORTH:
    case D::NORTH_EAST:
    case D::NORTH_WEST:
      return square.SquareAbove();
    case D::NONE:
      break;
  }
  return nullptr;
}
}  // namespace

const EffectHandlers& Bump::Handlers() const {
  static const EffectHandlers table(Effect::Handlers(),
                                    {{"ApplyDamageEffect", EffectHandlers::of(&Bump::ApplyDamageEffect)}});
  return table;
}

bool Bump::ApplyDamageEffect(world::DamageObject* damage) {
  if (!damage) {
    ReportArgumentError(*this, "ApplyDamageEffect", "without a blow");
    return false;
  }
  world::InGameEntity* target = damage->Target();
  world::InGameEntity* attacker = damage->Source();
  // Only blows struck with the very entity that bears this effect count, not those of another
  // weapon.
  if (!attacker || damage->Weapon() != object()->getComponent<world::InGameEntity>() || !target) return false;
  // With 5 health left, a blow of 4 may push and a blow of 5 does not.
  auto* alive = target->object()->getComponent<world::IsAlive>();
  // A blow that kills does not push.
  if (!alive || damage->Amount() >= alive->Health()) return false;
  if (!EffectRules::Chance(probability)) return false;
  world::Square* from = target->CurrentSquare();
  world::Square* to = PushedTo(from, attacker->CurrentSquare());
  // A target with no free square behind it stays put, yet the effect still counts as done.
  if (to && to != from) target->MoveToSquare(to, kPushSpeed);
  return true;
}

world::Square* Bump::PushedTo(world::Square* from, world::Square* attackerSquare) {
  // Getting the starting square back means no push.
  if (!from || !attackerSquare) return from;
  const world::Direction away = world::SquareHelper::WhereIs(attackerSquare, from);
  world::Square* last = from;
  for (world::Square* next = Next(*from, away); next && next->IsWalkable(); next = Next(*next, away)) last = next;
  return last;
}

std::string Bump::EffectDescription() { return services::Lang::Str("bump_effect", {std::to_string(probability)}); }

}  // namespace effects
