/*
 * Turns a square selection into projectiles that fly, roll for a hit and report the result through
 * events. ApplyEffect hands the selection to SendAll, each square gets a projectile, and Launch
 * starts a Fly routine on the actor. Arrive then ends the flight as a miss, a hit or a protection.
 * The flights of one shot share a Volley, whose `inFlight` count tells when the shot is over.
 * Launch takes one turn lock per flight, and each way out of Fly must give back exactly one.
 * Computer proposals fire the same selection event and so take the same path.
 */
#include "loot/projectiles/ProjectileSender.h"

#include "engine/objects/Object.h"
#include "engine/drawing/ParticleSystem.h"
#include "engine/time/Random.h"
#include "engine/objects/Resources.h"
#include "engine/objects/Runtime.h"
#include "loot/Loot.h"
#include "loot/selection/SquareSelector.h"
#include "services/Lang.h"
#include "services/SoundManager.h"
#include "turn/ai/SquareList.h"
#include "turn/ai/WeightedActionList.h"
#include "turn/characters/PNJ.h"
#include "turn/characters/InGameEntityHelper.h"
#include "world/GameContext.h"
#include "world/board/DirectionHelper.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/board/SquareHelper.h"
#include "world/health/HealthHooks.h"
#include "world/registry/BoardVisibility.h"
#include "world/registry/ParticlesHelper.h"

namespace loot {

namespace {

// Compared with a squared distance, so a projectile has arrived once it is within 0.1 units.
constexpr float kArrivalSquaredDistance = 0.01f;
constexpr int kAttackPriority = 100;
constexpr int kBoringPriority = 20;
constexpr float kBoringDrawRange = 200;

// False without a hero, without a square or for a square in no grid, so shots on other boards make
// no sound here.
bool OnHeroBoard(const world::Square* square) {
  world::InGameEntity* hero = world::GameContext::instance().Hero();
  const world::Square* heroSquare = hero ? hero->CurrentSquare() : nullptr;
  return square && heroSquare && square->Grid() && square->Grid() == heroSquare->Grid();
}

void PlayOn(const engine::ClipRef& clip, const world::Square* square) {
  if (clip && OnHeroBoard(square) && services::SoundManager::instance)
    services::SoundManager::instance->PlayRandomizedSingle(clip.clip);
}

// A character takes the shot before an element, and an element before the surface. Null on a bare
// square, where the shot ends without a roll.
world::InGameEntity* HitEntity(const world::Square& square) {
  if (square.Character()) return square.Character();
  if (square.Element()) return square.Element();
  return square.Surface();
}

}  // namespace

bool ProjectileSender::OnEvent(const std::string& eventId, world::EventArgs* args) {
  if (eventId == "ThrowBack") return ApplyEffect(eventId, args);
  return EventListenerGameComponent::OnEvent(eventId, args);
}

std::string ProjectileSender::EffectDescription() {
  if (effectDescriptionId.empty()) return "";
  return services::Lang::Str(effectDescriptionId, {std::to_string(accuracy)});
}

// Shows the total after the rune, not the step: accuracy 80 with a rune bonus of 5 reads 85.
std::string ProjectileSender::RunicUpgradeDescription() {
  if (effectDescriptionId.empty()) return "";
  return services::Lang::Str(effectDescriptionId, {"<color=#00e327>" + std::to_string(AccuracyRuneBonus()) + "</color>"});
}

bool ProjectileSender::ApplyEffect(const std::string& eventId, world::EventArgs* args) {
  if (eventId == "ThrowBack") return args && ThrowBack(*args);
  if (eventId == "AttackAction" || eventId == "BoringAction") {
    auto* proposals = args ? args->get<turn::WeightedActionList>(0) : nullptr;
    if (proposals && eventId == "AttackAction")
      AttackAction(*proposals, args->get<world::InGameEntity>(1), args->get<world::InGameEntity>(2));
    else if (proposals)
      BoringAction(*proposals, args->get<world::InGameEntity>(1));
    // False even after a proposal was added: the list carries the result.
    return false;
  }
  if (eventId == "RunicUpgrade") {
    accuracy += accuracyRuneBonus;
    return true;
  }
  // The confirmation that comes before the selection itself would shoot a second time.
  if (eventId == "SquareSelectionDone" || !args || args->size() != 2) return false;
  // A selection carrying another object's id is meant for that object, not for this sender.
  if (args->instanceId(1) != object()->instanceId()) return false;
  return SendAll(*args);
}

// The owner when the object is loot, otherwise the entity on the object itself. Null for loot that
// nobody holds, and then SendProjectile makes nothing.
world::InGameEntity* ProjectileSender::Actor() const {
  Loot* loot = LootOf(object());
  return loot ? loot->Owner() : object()->getComponent<world::InGameEntity>();
}

SquareSelector* ProjectileSender::Selector() const { return object()->getComponent<SquareSelector>(); }

// The type held by the first argument picks the form: a carrier is read as a list of squares,
// anything else as a single square.
bool ProjectileSender::SendAll(world::EventArgs& args) {
  if (!std::holds_alternative<std::shared_ptr<world::EventCarrier>>(args.values()[0]))
    return SendProjectile(args.get<world::Square>(0));
  auto* list = args.get<turn::SquareList>(0);
  // One shot over several squares: its flights end together.
  sending_ = NewVolley(Actor());
  bool any = false;
  // SendProjectile stands before `|| any` on purpose: the other way round, the first success would
  // keep the remaining squares from getting a projectile.
  for (world::Square* square : list ? list->squares : std::vector<world::Square*>{})
    any = SendProjectile(square) || any;
  // Cleared so that a later single shot starts a volley of its own instead of joining this one.
  sending_ = nullptr;
  return any;
}

std::shared_ptr<ProjectileSender::Volley> ProjectileSender::NewVolley(world::InGameEntity* actor) const {
  auto volley = std::make_shared<Volley>();
  volley->actor = actor;
  volley->id = object()->instanceId();
  // Read once: a shot whose item is used up meanwhile still flies at its speed.
  auto* own = object()->getComponent<world::InGameEntity>();
  // Fly multiplies this by the frame time, so a higher value means a faster projectile; 1 when the
  // object is no entity.
  volley->speed = own ? own->MoveTime() : 1;
  return volley;
}

bool ProjectileSender::SendProjectile(world::Square* square) {
  world::InGameEntity* actor = Actor();
  // Nothing is made for an actor who is not there.
  if (!actor || !square) return false;
  auto prefab = projectilePrefab.empty() ? nullptr : engine::Resources::loadTemplate(projectilePrefab);
  // Without a usable prefab a bare object flies instead, so the roll and the damage still take
  // place.
  engine::Object* projectile = prefab ? prefab->instantiate() : engine::Object::create("Projectile");
  projectile->setActive(false);
  projectile->setParent(actor->object(), false);
  // The projectile is a child of the actor, so a zero local position starts the flight at the
  // actor.
  projectile->localPosition = {0, 0, 0};
  projectile->setActive(true);
  DrawOrder(*projectile, *actor, *square);
  return ThrowProjectile(actor, projectile, square);
}

// Places the particles just above one reference sprite. For a target in a higher row that is the
// character or element standing there; otherwise, or when nobody stands there, it is the actor.
// Without a sprite the order stays as the prefab set it.
void ProjectileSender::DrawOrder(engine::Object& projectile, world::InGameEntity& actor, world::Square& square) const {
  world::Square* from = actor.CurrentSquare();
  world::InGameEntity* below = from && square.RowIndex() > from->RowIndex()
                                   ? (square.Character() ? square.Character() : square.Element())
                                   : nullptr;
  engine::SpriteRenderer* reference = below ? below->SpriteRenderer() : actor.SpriteRenderer();
  if (!reference) return;
  int k = 0;
  for (auto* particles : projectile.getComponentsInChildren<engine::ParticleSystem>(true)) {
    particles->sortingLayerName = reference->sortingLayerName;
    // Each system gets its own step: with a reference order of 10, three systems get 11, 12 and
    // 13.
    particles->sortingOrder = reference->sortingOrder + ++k;
  }
}

// Sends a projectile that already exists. During SendAll it joins the shared volley, otherwise it
// gets a new one.
bool ProjectileSender::ThrowProjectile(world::InGameEntity* actor, engine::Object* projectile, world::Square* square) {
  if (!actor) return false;
  return Launch({this, actor, projectile, square, sending_ ? sending_ : NewVolley(actor), false});
}

bool ProjectileSender::Launch(Flight flight) {
  world::InGameEntity* actor = flight.actor.get();
  // Checked before anything is locked or counted, so a refused launch leaves nothing to undo.
  if (!actor || !flight.projectile || !flight.target) return false;
  // The animation flag, the lock and the count are set before the routine starts, because the end
  // of the flight takes them back.
  actor->SetIsAnimated(true);
  actor->LockTurn();
  ++flight.volley->inFlight;
  // Run by the actor, so the flight ends even if this object goes meanwhile.
  actor->startRoutine(Fly(std::move(flight)));
  return true;
}

void ProjectileSender::Aim(engine::Object& projectile, const world::InGameEntity& actor,
                           const world::Square& square) const {
  // Added to the rotation the projectile already has, so a tilt from its prefab is kept.
  if (rotationEnabled) projectile.localRotation += world::DirectionHelper::FlightRotation(world::SquareHelper::WhereIs(actor.CurrentSquare(), &square));
}

// Takes the flight by value because the coroutine outlives the call that starts it. Sender,
// projectile and target are handles, tested again after each wait since they may vanish between
// frames.
engine::Routine ProjectileSender::Fly(Flight flight) {
  if (flight.sender) {
    flight.sender->Aim(*flight.projectile, *flight.actor, *flight.target);
    PlayOn(flight.sender->throwSound, flight.target.get());
  }
  const float speed = flight.volley->speed;
  while (flight.projectile && flight.target &&
         (flight.projectile->worldPosition() - flight.target->object()->worldPosition()).sqrMagnitude() >
             kArrivalSquaredDistance) {
    // Moves at most speed times frame time: at speed 5 and a frame of 0.02, that is 0.1 units.
    flight.projectile->setWorldPosition(engine::Vec3::moveTowards(
        flight.projectile->worldPosition(), flight.target->object()->worldPosition(), speed * engine::Time::deltaTime()));
    co_await engine::NextFrame{};
  }
  // True from Arrive means a protection has already settled the flight, and a second Finish would
  // release another lock. If the sender or target is gone, Finish still runs, without a roll, so
  // the actor is not left locked.
  if (flight.sender && flight.target && flight.sender->Arrive(flight)) co_return;
  Finish(flight);
}

bool ProjectileSender::Arrive(Flight& flight) {
  world::InGameEntity* hit = HitEntity(*flight.target);
  if (!hit) return false;
  // The upper bound is left out, as the index pick in BoringAction also needs: rolls run from 0 to
  // 99, so accuracy 75 misses on 75 to 99 and accuracy 100 hits each time.
  if (engine::Random::shared().range(0, 100) >= accuracy) {
    Miss(flight, hit);
    return false;
  }
  // A returning projectile is not offered to a protection again, which keeps two reflecting
  // entities from passing it back and forth without end.
  if (!flight.returning && Protected(flight, hit)) return true;
  Hit(flight, hit);
  return false;
}

// Offers the projectile to the entity it reached. A handler may call ThrowBack on this sender
// while the event runs; a changed `returnsStarted_` then tells a reflection from a plain block.
bool ProjectileSender::Protected(Flight& flight, world::InGameEntity* hit) {
  // Lets ThrowBack put the return flight into the same volley, so "ProjectileSent" waits for it.
  reflecting_ = flight.volley;
  const int returns = returnsStarted_;
  world::EventArgs protection(flight.actor.get(), flight.projectile.get(), world::InstanceIdArg{flight.volley->id});
  const bool answered = hit->FireEvent("ProjectileProtection", protection);
  reflecting_ = nullptr;
  if (!answered) return false;
  // The return flight holds a lock of its own; without one the shot simply ends here.
  if (returnsStarted_ != returns) {
    // The return launch raised the count from 1 to 2, and this brings it back to 1. Finish would
    // destroy the projectile, which is still flying.
    --flight.volley->inFlight;
    if (flight.actor) flight.actor->UnlockTurn();
    return true;
  }
  // Blocked without a return: the shot ends here and Hit is not reached, so no damage event is
  // fired.
  Finish(flight);
  return true;
}

void ProjectileSender::Hit(Flight& flight, world::InGameEntity* hit) {
  if (!finalHitParticlesPrefab.empty())
    if (auto prefab = engine::Resources::loadTemplate(finalHitParticlesPrefab))
      world::ParticlesHelper::EmitParticles(prefab->instantiate(), flight.target->object()->worldPosition());
  PlayOn(hitSound, flight.target.get());
  // Damage is left to the listeners of this event; if the actor is gone, only the particles and
  // the sound remain.
  if (flight.actor)
    flight.actor->FireEvent("ProjectileDamage",
                            world::EventArgs(flight.actor.get(), hit, world::InstanceIdArg{flight.volley->id}));
}

// Only shows the miss, at the entity that was spared; Fly ends the flight afterwards.
void ProjectileSender::Miss(const Flight& flight, world::InGameEntity* hit) {
  if (OnHeroBoard(flight.target.get())) world::GameContext::instance().PlayGameSound("Miss");
  auto& show = world::HealthHooks::instance().showFloatingText;
  if (show) show("Miss!", hit->object()->worldPosition(), world::Rgba32{255, 255, 255, 255}, 1.0f);
}

void ProjectileSender::Finish(Flight& flight) {
  if (flight.projectile) flight.projectile->destroy();
  world::InGameEntity* actor = flight.actor.get();
  // Of three flights, the first two to end give back just their own lock, and the third closes the
  // shot.
  if (--flight.volley->inFlight > 0) {
    if (actor) actor->UnlockTurn();
    return;
  }
  if (!actor) return;
  actor->SetIsAnimated(false);
  // Fired while the last lock is still held, so its listeners run before the actor's turn is
  // released.
  actor->FireEvent("ProjectileSent", world::EventArgs(world::InstanceIdArg{flight.volley->id}));
  actor->UnlockTurn();
}

// Expects the actor, the projectile and the sender's object id, in that order. The target is one
// of the squares the actor itself stands on.
bool ProjectileSender::ThrowBack(world::EventArgs& args) {
  if (args.instanceId(2) != object()->instanceId()) return false;
  world::InGameEntity* actor = args.get<world::InGameEntity>(0);
  engine::Object* projectile = args.object(1);
  world::Square* square = turn::InGameEntityHelper::RandomCurrentSquare(actor);
  if (!actor || !projectile || !square) return false;
  if (!Launch({this, actor, projectile, square, reflecting_ ? reflecting_ : NewVolley(actor), true})) return false;
  // Counted only after a successful launch; otherwise Protected would leave the shot to a return
  // flight that does not exist.
  ++returnsStarted_;
  return true;
}

// --- computer proposals

void ProjectileSender::AttackAction(turn::WeightedActionList& proposals, world::InGameEntity* attacker,
                                    world::InGameEntity* target) {
  SquareSelector* selector = Selector();
  if (!selector || !attacker || !target) return;
  // An entity may cover several squares; the first one that passes is proposed and the rest are
  // skipped.
  for (world::Square* square : target->CurrentSquares())
    if (selector->Passes(attacker, square)) {
      Propose(proposals, kAttackPriority, attacker, square);
      return;
    }
}

void ProjectileSender::BoringAction(turn::WeightedActionList& proposals, world::InGameEntity* actor) {
  SquareSelector* selector = Selector();
  if (!selector || !selector->Condition() || !actor || !actor->object()->getComponent<turn::PNJ>()) return;
  if (!SquareSelector::AggressiveDraw(actor, kBoringDrawRange)) return;
  const auto targets = SquareSelector::BoringTargets(actor, *selector->Condition());
  if (targets.empty()) return;
  // The upper bound is excluded, so the pick is a valid index; the empty list was turned away
  // above.
  const int picked = engine::Random::shared().range(0, static_cast<int>(targets.size()));
  Propose(proposals, kBoringPriority, actor, targets[static_cast<std::size_t>(picked)]);
}

// Keeps the choice in members that the stored action reads when it runs, so the latest proposal
// decides what is sent. Both callers have already checked that a selector exists.
void ProjectileSender::Propose(turn::WeightedActionList& proposals, int priority, world::InGameEntity* actor,
                               world::Square* square) {
  actorAction_ = actor;
  targetAction_ = square;
  eventAction_ = Selector()->SquareSelectedEvent();
  proposals.Add({priority, [this] { return SendProjectileAction(); }});
}

bool ProjectileSender::SendProjectileAction() {
  if (!actorAction_ || !targetAction_ || eventAction_.empty()) return false;
  // Sends the square and this object's id, the two arguments ApplyEffect expects from a selection.
  return actorAction_->FireEvent(eventAction_,
                                 world::EventArgs(targetAction_.get(), world::InstanceIdArg{object()->instanceId()}));
}

}  // namespace loot
