/*
 * Turns a weapon into a projectile. The hero's button and the computer's proposals both end in
 * ThrowWeapon, and CanThrow is their common gate: it is asked when a throw is offered and again
 * when it is made, as the board may have changed in between. StartFlight then hands over to
 * WeaponFlight, which settles the hit and the landing. ThrowBack starts a return flight without
 * passing that gate.
 */
#include "loot/weapons/ThrowableWeapon.h"

#include <algorithm>

#include "engine/objects/Object.h"
#include "engine/time/Random.h"
#include "loot/DamageRange.h"
#include "loot/LootScreens.h"
#include "loot/Weapon.h"
#include "loot/weapons/WeaponFlight.h"
#include "services/Lang.h"
#include "turn/GameController.h"
#include "turn/ai/KillSomethingGoal.h"
#include "turn/ai/WeightedActionList.h"
#include "turn/characters/Character.h"
#include "turn/characters/Hero.h"
#include "turn/characters/InGameEntityHelper.h"
#include "turn/characters/PNJ.h"
#include "turn/characters/Vision.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/health/IsAlive.h"

namespace loot {

namespace {

constexpr int kThrowPriority = 20;
// Compared with a draw from 0 to 99: 0 to 4 let the throw through, 5 chances in 100.
constexpr int kBoringChance = 5;
// Above this draw a throw must be expected to kill; at or below it, a coin toss decides.
constexpr int kKillingThrowDraw = 24;

bool Contains(const std::vector<world::Square*>& squares, const world::Square* square) {
  return std::find(squares.begin(), squares.end(), square) != squares.end();
}

// The call names no target, so both callers run SeeTarget on theirs first; keep that order. Null
// without a Vision.
world::Square* SquareSeen(world::InGameEntity* actor) {
  auto* vision = actor->object()->getComponent<turn::Vision>();
  return vision ? vision->TargetSquareVisible() : nullptr;
}

}  // namespace

Weapon* ThrowableWeapon::OwnWeapon() const { return object()->getComponent<Weapon>(); }

world::InGameEntity* ThrowableWeapon::Owner() const {
  Weapon* weapon = OwnWeapon();
  return weapon ? weapon->Owner() : nullptr;
}

std::string ThrowableWeapon::ButtonTag() const {
  auto* entity = object()->getComponent<world::InGameEntity>();
  return "DisplayThrowable" + (entity ? entity->Id() : std::string());
}

// The weapon's own id is part of the event name, so of two throwable weapons only the one meant
// reacts: id "7" listens to "ThrowWeapon7".
std::string ThrowableWeapon::ThrowEventId() const {
  auto* entity = object()->getComponent<world::InGameEntity>();
  return "ThrowWeapon" + (entity ? entity->Id() : std::string());
}

std::string ThrowableWeapon::EffectDescription() { return services::Lang::Str("throwable_weapon_effect"); }

bool ThrowableWeapon::OnEvent(const std::string& eventId, world::EventArgs* args) {
  // Without an entity the event and tag names would lack their id, so such a weapon answers
  // nothing.
  if (!object()->getComponent<world::InGameEntity>()) return false;
  auto entity = [args](std::size_t i) { return args ? args->get<world::InGameEntity>(i) : nullptr; };
  // Argument 0 is read as a proposal list for these two events only; other events carry something
  // else there.
  auto* proposals = (eventId == "AttackAction" || eventId == "BoringAction") && args
                        ? args->get<turn::WeightedActionList>(0)
                        : nullptr;
  if (eventId == ThrowEventId()) return ThrowWeapon(args ? args->get<world::Square>(0) : nullptr);
  if (eventId == "AttackAction" && proposals) {
    AttackAction(*proposals, entity(1), entity(2));
  } else if (eventId == "BoringAction" && proposals) {
    BoringAction(*proposals, entity(1));
  } else if (eventId == "BeforeUnequip") {
    // The event may concern another weapon, whose unequipping must leave this button alone.
    if (args && args->get<Weapon>(0) == OwnWeapon()) RemoveButton();
  } else if (eventId == "ThrowBack" && args) {
    return ThrowBack(*args);
  }
  // Proposals and unequipping report false even after they acted; only a throw or a throw back can
  // report true.
  return false;
}

bool ThrowableWeapon::CanThrow(world::InGameEntity* thrower, world::Square* square) const {
  Weapon* weapon = OwnWeapon();
  // A built-in weapon is never lost, so it could be held and lying at once.
  if (!thrower || !square || !weapon || weapon->Rarity() == world::RarityLevel::UNAVAILABLE) return false;
  // Diagonal neighbours count as too close: from (2,2) a throw at (3,3) is refused, one at (4,2)
  // may pass.
  if (Contains(thrower->DiagonalAndAdjacentSquares(), square)) return false;
  world::InGameEntity* character = square->Character();
  return character && character != thrower && turn::InGameEntityHelper::SeeTarget(thrower, character);
}

bool ThrowableWeapon::ThrowWeapon(world::Square* square) {
  world::InGameEntity* thrower = Owner();
  // CanThrow also rejects a null or empty square, so square->Character() below is not null.
  if (!thrower || !CanThrow(thrower, square) || !thrower->object()->getComponent<turn::Vision>()) return false;
  world::Square* aimed = SquareSeen(thrower);
  if (!aimed) return false;
  // The flight goes to the square the thrower sees, which can differ from the one passed in when
  // the character covers several.
  StartFlight(thrower, square->Character(), aimed);
  return true;
}

void ThrowableWeapon::StartFlight(world::InGameEntity* actor, world::InGameEntity* target, world::Square* square) {
  // Set before the routine starts and cleared by WeaponFlight::Land, so the actor counts as
  // animated during the flight.
  actor->SetIsAnimated(true);
  startRoutine(WeaponFlight::Fly(this, actor, target, square));
}

bool ThrowableWeapon::ThrowBack(world::EventArgs& args) {
  world::InGameEntity* actor = args.get<world::InGameEntity>(0);
  auto id = args.instanceId(2);
  // Argument 2 says which weapon is to fly back; other throwable weapons must refuse.
  if (!actor || !id || *id != object()->instanceId()) return false;
  world::Square* square = turn::InGameEntityHelper::RandomCurrentSquare(actor);
  if (!square) return false;
  // The actor is both thrower and target here, which is how WeaponFlight::Reflected recognises a
  // returning weapon and lets it land.
  StartFlight(actor, actor, square);
  return true;
}

// --- computer proposals

void ThrowableWeapon::AttackAction(turn::WeightedActionList& proposals, world::InGameEntity* attacker,
                                   world::InGameEntity* target) {
  if (!attacker || !target || !WorthThrowingAt(target)) return;
  ProposeThrowAt(proposals, attacker, target);
}

// The first draw runs from 0 to 99: 0 to 24 lead to the coin toss, 25 to 99 to a trial damage
// roll. With damage 3 to 6 against health 5, rolls of 5 and 6 pass and 3 and 4 fail. The trial
// only decides the proposal and deals no damage.
bool ThrowableWeapon::WorthThrowingAt(world::InGameEntity* target) const {
  auto& random = engine::Random::shared();
  if (random.range(0, 100) <= kKillingThrowDraw) return random.range(0, 2) == 1;
  auto* damage = object()->getComponent<DamageRange>();
  auto* health = target->object()->getComponent<world::IsAlive>();
  if (!damage || !health) return false;
  // The upper bound of range is exclusive, hence the + 1 that lets the maximum damage come up.
  return random.range(damage->AttackMin(), damage->AttackMax() + 1) >= health->Health();
}

void ThrowableWeapon::BoringAction(turn::WeightedActionList& proposals, world::InGameEntity* actor) {
  if (!actor) return;
  auto candidates = BoringCandidates(actor);
  if (candidates.empty()) return;
  auto& random = engine::Random::shared();
  if (random.range(0, 100) >= kBoringChance) return;
  if (!actor->object()->getComponent<turn::Vision>()) return;
  // With three candidates the draw gives 0, 1 or 2; the empty list has been turned away above, so
  // there is always an index to pick.
  world::InGameEntity* picked = candidates[static_cast<std::size_t>(random.range(0, static_cast<int>(candidates.size())))];
  ProposeThrowAt(proposals, actor, picked);
}

std::vector<world::InGameEntity*> ThrowableWeapon::BoringCandidates(world::InGameEntity* actor) const {
  world::Square* square = actor->CurrentSquare();
  world::GridWorld* board = square ? square->Grid() : nullptr;
  if (!board) return {};
  auto* pnj = actor->object()->getComponent<turn::PNJ>();
  auto* goal = actor->object()->getComponent<turn::KillSomethingGoal>();
  std::vector<world::InGameEntity*> candidates;
  for (world::InGameEntity* character : board->Characters()) {
    // A character larger than one square is listed once per square: count it once.
    if (character == actor || std::find(candidates.begin(), candidates.end(), character) != candidates.end()) continue;
    // Friends are spared only by an actor with a PNJ component; likewise, humans are spared only
    // when a goal says so.
    if (pnj && pnj->IsFriend(character)) continue;
    auto* kind = character->object()->getComponent<turn::Character>();
    if (goal && !goal->AttackHumans() && kind && kind->IsHuman()) continue;
    if (turn::InGameEntityHelper::SeeTarget(actor, character)) candidates.push_back(character);
  }
  return candidates;
}

void ThrowableWeapon::ProposeThrowAt(turn::WeightedActionList& proposals, world::InGameEntity* actor,
                                     world::InGameEntity* target) {
  // The target is looked at again because gathering the candidates ended on whichever character
  // came last, and SquareSeen must answer for this one.
  if (!actor->object()->getComponent<turn::Vision>() || !turn::InGameEntityHelper::SeeTarget(actor, target)) return;
  targetAction_ = SquareSeen(actor);
  if (!CanThrow(actor, targetAction_.get())) return;
  // The action reads targetAction_ when it runs, not now, so it aims at the latest square stored.
  // ThrowWeapon repeats the checks, and a square gone by then gives null and no throw.
  proposals.Add({kThrowPriority, [this] { return ThrowWeapon(targetAction_.get()); }});
}

// --- the hero's throw button

void ThrowableWeapon::onEnable() { follower_.Follow([this] { RefreshButton(); }, [this] { RemoveButton(); }); }

void ThrowableWeapon::onDisable() { follower_.Stop(); }

void ThrowableWeapon::RemoveButton() {
  if (LootScreens::RemoveSecondTrayAction) LootScreens::RemoveSecondTrayAction(ButtonTag());
}

void ThrowableWeapon::RefreshButton() {
  world::InGameEntity* owner = Owner();
  if (!owner || !owner->object()->getComponent<turn::Hero>()) return;
  // The old button goes before the remaining checks, so it disappears once no target is left and
  // is never doubled.
  RemoveButton();
  Weapon* weapon = OwnWeapon();
  world::Square* square = owner->CurrentSquare();
  if (!weapon || !square || !square->Grid() || !object()->getComponent<engine::SpriteRenderer>()) return;
  const auto squares = square->Grid()->Squares();
  // One valid square anywhere on the board is enough to offer the button.
  if (std::none_of(squares.begin(), squares.end(), [&](world::Square* s) { return CanThrow(owner, s); })) return;
  TakeAction button;
  button.tag = ButtonTag();
  // The button does not throw by itself: OnEvent answers the name without "Choice", and needs the
  // chosen square as argument 0.
  button.eventId = ThrowEventId() + "Choice";
  button.icon = weapon->Icon();
  button.iconColor = {41 / 255.0f, 36 / 255.0f, 51 / 255.0f, 1};
  button.actionIcon = "ThrowIcon";
  if (LootScreens::AddSecondTrayAction) LootScreens::AddSecondTrayAction(button);
}

}  // namespace loot
