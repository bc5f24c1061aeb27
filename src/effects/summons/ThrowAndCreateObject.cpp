/*
 * Turns an event into a projectile that flies to a square and leaves a depositable there.
 * AttackAction and BoringAction go to AimedProposal as an offer; HealthRestored and the remaining
 * events lead to ThrowAt, which fills a Flight, locks the thrower's turn and starts Fly as a
 * routine. Fly moves the projectile frame by frame, then calls Land, which undoes the lock, fires
 * the events and places the depositable. The Flight holds handles and copies because the objects
 * involved may go before the landing.
 */
#include "effects/summons/ThrowAndCreateObject.h"

#include <algorithm>

#include "effects/core/EffectRules.h"
#include "effects/core/EffectText.h"
#include "effects/summons/AimedProposal.h"
#include "engine/drawing/ParticleSystem.h"
#include "engine/objects/Object.h"
#include "engine/objects/Resources.h"
#include "engine/time/Random.h"
#include "engine/objects/Runtime.h"
#include "loot/Loot.h"
#include "loot/selection/SquareSelector.h"
#include "services/Lang.h"
#include "world/board/DirectionHelper.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/board/SquareHelper.h"

namespace effects {

namespace {

// Squared to match sqrMagnitude: 0.01 means the projectile has arrived once it is within 0.1 units
// of the square.
constexpr float kArrivalSquaredDistance = 0.01f;
// The aggressivity draw of a bored computer character, from 0 to this.
constexpr float kBoredDrawRange = 200;

}  // namespace

bool ThrowAndCreateObject::ApplyEffect(const std::string& eventId, world::EventArgs* args) {
  if (eventId == "AttackAction" || eventId == "BoringAction")
    return AimedProposal::Offer(eventId, args, *object(), [](world::InGameEntity* actor) {
      return loot::SquareSelector::AggressiveDraw(actor, kBoredDrawRange);
    });
  // This event brings the healed entity and no square, so the target has to be drawn here.
  if (eventId == "HealthRestored") return ThrowAtRandomSquare(args);
  return ThrowOnSelection(args);
}

world::InGameEntity* ThrowAndCreateObject::Actor() const {
  if (loot::Loot* loot = loot::LootOf(object())) return loot->Owner();
  return object()->getComponent<world::InGameEntity>();
}

bool ThrowAndCreateObject::ThrowAtRandomSquare(world::EventArgs* args) {
  // Expects the healed entity as the single argument; with anything else the square list stays
  // empty and nothing is thrown.
  world::InGameEntity* healed = args && args->size() == 1 ? args->get<world::InGameEntity>(0) : nullptr;
  world::Square* at = healed ? healed->CurrentSquare() : nullptr;
  const auto squares = at && at->Grid() ? at->Grid()->WalkableSquares() : std::vector<world::Square*>{};
  if (squares.empty()) return false;
  // Relies on the upper bound being left out: with 5 squares the index runs from 0 to 4.
  return ThrowAt(squares[engine::Random::shared().range(0, static_cast<int>(squares.size()))]);
}

bool ThrowAndCreateObject::ThrowOnSelection(world::EventArgs* args) {
  // A selection brings the square first and an instance id second. One that carries another
  // object's id is turned down, so choosing a square for one item does not throw the others.
  if (!args || args->size() != 2) return false;
  const auto id = args->instanceId(1);
  if (!id || !EffectRules::IsOwnInstance(*object(), world::InstanceIdArg{*id})) return false;
  return ThrowAt(args->get<world::Square>(0));
}

bool ThrowAndCreateObject::ThrowAt(world::Square* square) {
  world::InGameEntity* actor = Actor();
  if (!actor || !square) return false;
  auto* own = object()->getComponent<world::InGameEntity>();
  // The id and the depositable's name are copied now, since Land may run when this object can no
  // longer be asked. The speed, in units per second, comes from this object's own entity, or is 1
  // without one.
  Flight flight{this, actor, MakeProjectile(*actor), square, object()->instanceId(), depositableCreatedId,
                own ? own->MoveTime() : 1};
  // Added to the rotation the projectile already has, so a turn saved in the prefab is kept.
  if (rotationEnabled)
    flight.projectile->localRotation +=
        world::DirectionHelper::FlightRotation(world::SquareHelper::WhereIs(actor->CurrentSquare(), square));
  EffectRules::PlayRandomizedOnHeroBoard(throwSound, square);
  // Land takes back both the animation flag and the lock, so a started flight has to reach it or
  // the turn stays locked.
  actor->SetIsAnimated(true);
  actor->LockTurn();
  // Run by the thrower, so the flight ends even when this object goes meanwhile.
  actor->startRoutine(Fly(std::move(flight)));
  return true;
}

engine::Object* ThrowAndCreateObject::MakeProjectile(world::InGameEntity& actor) const {
  auto prefab = projectilePrefab.empty() ? nullptr : engine::Resources::loadTemplate(projectilePrefab);
  engine::Object* projectile = prefab ? prefab->instantiate(actor.object()) : engine::Object::create("Projectile", actor.object());
  projectile->localPosition = {0, 0, 0};
  if (engine::SpriteRenderer* sprite = actor.SpriteRenderer()) {
    // Particles share the thrower's layer, each one step above the last: with the thrower at order
    // 10 they get 11, 12, 13.
    int i = 0;
    for (auto* particles : projectile->getComponentsInChildren<engine::ParticleSystem>(true)) {
      particles->sortingLayerName = sprite->sortingLayerName;
      particles->sortingOrder = sprite->sortingOrder + ++i;
    }
  }
  return projectile;
}

// Static and given its Flight by value, so the coroutine keeps its own data between frames and
// does not need the component. The handles are tested on each pass: if the projectile or the
// target goes, the loop ends and Land still runs.
engine::Routine ThrowAndCreateObject::Fly(Flight flight) {
  while (flight.projectile && flight.target &&
         (flight.projectile->worldPosition() - flight.target->object()->worldPosition()).sqrMagnitude() >
             kArrivalSquaredDistance) {
    flight.projectile->setWorldPosition(engine::Vec3::moveTowards(flight.projectile->worldPosition(),
                                                                  flight.target->object()->worldPosition(),
                                                                  flight.speed * engine::Time::deltaTime()));
    co_await engine::NextFrame{};
  }
  Land(flight);
}

void ThrowAndCreateObject::Land(Flight& flight) {
  world::InGameEntity* actor = flight.actor.get();
  if (actor) {
    actor->SetIsAnimated(false);
    actor->UnlockTurn();
  }
  const world::InstanceIdArg thrown{flight.id};
  if (flight.thrower)
    if (auto* own = flight.thrower->object()->getComponent<world::InGameEntity>())
      own->FireEvent("ProjectileThrown", world::EventArgs(thrown));
  if (flight.projectile) flight.projectile->destroy();
  world::Square* square = flight.target.get();
  if (square && square->Grid() && !flight.depositableId.empty())
    square->Grid()->PlaceDepositable(square, flight.depositableId);
  // The handle is read again because the event and the placing above may have removed the thrower.
  if ((actor = flight.actor.get())) actor->FireEvent("ObjectThrown", world::EventArgs(thrown));
}

std::string ThrowAndCreateObject::EffectDescription() {
  const bool onHealing = std::find(listenEvents.begin(), listenEvents.end(), "HealthRestored") != listenEvents.end();
  if (!effectDescriptionId.empty() && onHealing)
    return EffectText::Describe(services::Lang::Str("when_you_regain_health"), effectDescriptionId, {});
  return services::Lang::Str("throwable_weapon_effect");
}

}  // namespace effects
