/*
 * Moves the thrown weapon frame by frame to its square, then settles the outcome in a fixed order:
 * reflection, attack, landing. Actor, target and square are handles because each may vanish while
 * the routine waits. A reflection that starts a new flight ends this one, and the new flight does
 * the landing.
 */
#include "loot/weapons/WeaponFlight.h"

#include "engine/objects/Object.h"
#include "engine/objects/Runtime.h"
#include "loot/Weapon.h"
#include "loot/carriers/DefaultLootCarrier.h"
#include "loot/weapons/ThrowableWeapon.h"
#include "services/SoundManager.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/board/SquareHelper.h"
#include "world/registry/BoardVisibility.h"

namespace loot {

namespace {

// A squared distance: 0.01 means the weapon has arrived within 0.1 of the square, with no square
// root needed.
constexpr float kArrivalSquaredDistance = 0.01f;

float TurnTowards(world::Direction direction) {
  switch (direction) {
    case world::Direction::SOUTH:
      return 180;
    case world::Direction::WEST:
      return 90;
    case world::Direction::EAST:
      return -90;
    default:
      return 0;
  }
}

}  // namespace

engine::Routine WeaponFlight::Fly(ThrowableWeapon* throwable, Entity actor, Entity target,
                                  engine::Handle<world::Square> square) {
  // Counted before the first wait, so that Reflected can notice a return flight as soon as its
  // event comes back.
  ++throwable->flightsStarted_;
  throwable->RemoveButton();
  engine::Object* weapon = throwable->object();
  // As a child of the square the weapon shares its fate, which the early exit below relies on.
  weapon->setParent(square->object(), true);
  Aim(*weapon, *actor, *square);
  if (world::StandsOnHeroBoard(actor->object()) && throwable->throwSound && services::SoundManager::instance)
    services::SoundManager::instance->PlayRandomizedSingle(throwable->throwSound.clip);
  auto* entity = weapon->getComponent<world::InGameEntity>();
  const float speed = entity ? entity->MoveTime() : 1;
  while ((weapon->worldPosition() - square->object()->worldPosition()).sqrMagnitude() > kArrivalSquaredDistance) {
    // The square's position is read anew each frame, so a moving square is followed. At speed 4 a
    // frame of 0.02 s covers 0.08.
    weapon->setWorldPosition(engine::Vec3::moveTowards(weapon->worldPosition(), square->object()->worldPosition(),
                                                       speed * engine::Time::deltaTime()));
    co_await engine::NextFrame{};
    // A square that goes takes the weapon with it; a thrower that goes leaves nobody to land for.
    if (!square) co_return;
    if (!actor) {
      weapon->destroy();
      co_return;
    }
  }
  if (Reflected(*throwable, *actor, target.get(), *square)) co_return;
  // The strike comes before Land, which takes the weapon from the thrower. A target that is gone
  // is not struck, but the weapon still lands.
  if (target) actor->FireEvent("CertainAttack", world::EventArgs(actor.get(), target.get()));
  Land(*throwable, *actor, *square);
}

void WeaponFlight::Aim(engine::Object& weapon, const world::InGameEntity& actor, const world::Square& square) {
  // The turn is added to the present rotation: a weapon at 30 thrown west ends at 120.
  weapon.localRotation += TurnTowards(world::SquareHelper::WhereIs(actor.CurrentSquare(), &square));
}

bool WeaponFlight::Reflected(ThrowableWeapon& throwable, world::InGameEntity& actor, world::InGameEntity* target,
                             world::Square& square) {
  // A weapon coming back to its thrower is not offered to him again: a reflection of his own
  // would bounce it for ever.
  if (!target || target == &actor) return false;
  const int flights = throwable.flightsStarted_;
  engine::Object* weapon = throwable.object();
  // The thrower is argument 0 and the weapon's id argument 2, the places where ThrowBack reads
  // them.
  world::EventArgs protection(&actor, weapon, world::InstanceIdArg{weapon->instanceId()});
  if (!target->FireEvent("ProjectileProtection", protection)) return false;
  // A count that went from 1 to 2 during the event means a return flight now owns the weapon, so
  // landing it here too would settle it twice.
  if (throwable.flightsStarted_ != flights) return true;
  // Stopped with no return flight: the weapon drops there unspent, so the thrower's turn goes on.
  Land(throwable, actor, square);
  return true;
}

void WeaponFlight::Land(ThrowableWeapon& throwable, world::InGameEntity& actor, world::Square& square) {
  Weapon* weapon = throwable.OwnWeapon();
  // The carrier gives the weapon up before it is placed, so it is not held and lying at once.
  if (auto* carrier = actor.object()->getComponent<WeaponCarrier>(); carrier && weapon) carrier->LoseLoot(weapon);
  auto* entity = throwable.object()->getComponent<world::InGameEntity>();
  world::GridWorld* board = actor.CurrentSquare() ? actor.CurrentSquare()->Grid() : square.Grid();
  bool lying = false;
  if (!square.Loot() && entity && board) {
    entity->SetSortingLayerOrder(1);
    lying = board->PlaceInGameEntity(&square, entity);
  }
  // Covers an occupied square, a missing entity or board, and a refused placement.
  if (!lying) throwable.object()->destroy();
  actor.SetIsAnimated(false);
}

}  // namespace loot
