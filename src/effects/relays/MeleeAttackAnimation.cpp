/*
 * Moves an attacker out to its target and back over several frames. AttackMovement checks the
 * pair, marks the attacker as animated and starts the routine; LungePoint picks the destination
 * and StepTowards does the moving. The animated flag ties these together: it blocks a second lunge
 * and is cleared when the routine finishes.
 */
#include "effects/relays/MeleeAttackAnimation.h"

#include "engine/objects/Object.h"
#include "engine/objects/Runtime.h"
#include "turn/characters/InGameEntityHelper.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/board/SquareHelper.h"

namespace effects {

const EffectHandlers& MeleeAttackAnimation::Handlers() const {
  static const EffectHandlers table(Effect::Handlers(),
                                    {{"AttackMovement", EffectHandlers::of(&MeleeAttackAnimation::AttackMovement)}});
  return table;
}

bool MeleeAttackAnimation::AttackMovement(world::InGameEntity* attacker, world::InGameEntity* target) {
  if (!attacker || !target || attacker->IsAnimated()) return false;
  // LungePoint dereferences this same square without a check, so the test must come before it.
  if (!turn::InGameEntityHelper::TargetAdjacentInteractableSquare(attacker, target)) return false;
  // From here on it is Lunge that clears the flag, so any new early return belongs above this
  // line.
  attacker->SetIsAnimated(true);
  const auto facing = world::SquareHelper::WhereIs(attacker->CurrentSquare(), target->CurrentSquare());
  attacker->FireEvent("AnimationStart", world::EventArgs(static_cast<int>(facing)));
  // Taken while the attacker still stands at rest, since this is the point the second leg returns
  // to.
  const engine::Vec3 start = attacker->object()->worldPosition();
  // Run by the attacker: a weapon put away mid-lunge must not leave it animated for ever.
  attacker->startRoutine(Lunge(engine::Handle<world::InGameEntity>(attacker), start, LungePoint(*attacker, *target)));
  return false;
}

engine::Vec3 MeleeAttackAnimation::LungePoint(const world::InGameEntity& attacker, const world::InGameEntity& target) {
  world::Square* touched = turn::InGameEntityHelper::TargetAdjacentInteractableSquare(&attacker, &target);
  world::Square* touching = turn::InGameEntityHelper::ActorAdjacentInteractableSquare(&attacker, &target);
  const engine::Vec3 from = attacker.object()->worldPosition();
  // Starts as the centre of the touched square, then one axis may be replaced. On a shared row, an
  // attacker at (1, 2.1) and a square at (2, 2) give (2, 2.1), a purely horizontal dart.
  engine::Vec3 point = touched->object()->worldPosition();
  // Straight along the row or the column they share.
  if (touching && touching->RowIndex() == touched->RowIndex())
    point.y = from.y;
  else if (touching && touching->ColumnIndex() == touched->ColumnIndex())
    point.x = from.x;
  return point;
}

bool MeleeAttackAnimation::StepTowards(world::InGameEntity& attacker, engine::Vec3 point) {
  engine::Object& body = *attacker.object();
  // The limit is a squared distance: 0.01 means within 0.1 units, so a leg ends near its point and
  // not exactly on it.
  if ((body.worldPosition() - point).sqrMagnitude() <= kArrivalSquaredDistance) return false;
  // MoveTime() acts as a speed here: a value of 5 and a frame of 0.02 seconds allow a step of 0.1
  // units.
  body.setWorldPosition(
      engine::Vec3::moveTowards(body.worldPosition(), point, attacker.MoveTime() * engine::Time::deltaTime()));
  return true;
}

engine::Routine MeleeAttackAnimation::Lunge(engine::Handle<world::InGameEntity> attacker, engine::Vec3 start,
                                            engine::Vec3 point) {
  // Out to the point, then back; a plain array, as the frame must own what the loop reads.
  const engine::Vec3 legs[] = {point, start};
  // The handle is tested again after each frame, because the attacker may be gone by then; both
  // legs then end at once.
  for (const engine::Vec3& leg : legs)
    while (attacker && StepTowards(*attacker, leg)) co_await engine::NextFrame{};
  if (world::InGameEntity* a = attacker.get()) {
    // Cleared before the event, so its listeners already see the attacker as no longer animated.
    a->SetIsAnimated(false);
    a->FireEvent("CheckCharacterSquare");
  }
}

}  // namespace effects
