/*
 * Decides how a computer character reacts when another walks into it, whom it counts as a friend,
 * and when it looks at loot. OnEvent routes three events: Interaction may end in the mover's melee
 * attack, while OnLoot and TurnStart both end in the loot hook. Friendship is one of the tests
 * that settle whether the mover attacks.
 */
#include "turn/characters/PNJ.h"

#include <algorithm>

#include "engine/time/Random.h"
#include "turn/ai/KillSomethingGoal.h"
#include "turn/characters/Character.h"
#include "turn/characters/Hero.h"
#include "turn/characters/PNJLootHooks.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace turn {

namespace {

bool AllyOf(const engine::Object& of, const world::InGameEntity* other) {
  auto* character = of.getComponent<Character>();
  if (!character) return false;
  for (const auto& ally : character->Allies())
    if (ally.get() == other) return true;
  return false;
}

}  // namespace

// Needs a non-null argument, which it dereferences at once; IsFriend checks that before calling.
bool PNJ::FriendByOwnView(const world::InGameEntity* other) const {
  if (std::find(friendlyTypes.begin(), friendlyTypes.end(), other->Id()) != friendlyTypes.end()) return true;
  return AllyOf(*object(), other);
}

bool PNJ::IsFriend(const world::InGameEntity* other) const {
  if (!other) return false;
  if (FriendByOwnView(other)) return true;
  auto* own = object()->getComponent<Character>();
  auto* otherPnj = other->object()->getComponent<PNJ>();
  // The other's view counts only when this character has allies of its own; with an empty list its
  // own view is final.
  if (!otherPnj || !own || own->Allies().empty()) return false;
  auto* self = object()->getComponent<world::InGameEntity>();
  // Asks for the other's own view, not its IsFriend, so two characters cannot go on asking each
  // other without end.
  return self && otherPnj->FriendByOwnView(self);
}

bool PNJ::OnEvent(const std::string& eventId, world::EventArgs* args) {
  if (eventId == "Interaction") return Interaction(args ? args->get<world::InGameEntity>(0) : nullptr);
  if (eventId == "OnLoot") OnLoot(args && !args->empty() ? args->object(0) : nullptr, false);
  else if (eventId == "TurnStart") PickUpLoot();
  return false;
}

bool PNJ::Interaction(world::InGameEntity* actor) {
  auto* self = object()->getComponent<world::InGameEntity>();
  if (!actor || !self) return false;
  // A character that reacts to being approached (a merchant) is not fought.
  if (self->FireEvent("OnInteraction", world::EventArgs(actor))) return false;
  // True only when the attack event itself reports true; a mover that does not attack gets
  // CheckCharacterSquare instead, whose result is not used.
  if (ActorAttacks(*actor)) return actor->FireEvent("MeleeAttack", world::EventArgs(actor, self));
  actor->FireEvent("CheckCharacterSquare");
  return false;
}

void PNJ::OnLoot(engine::Object* loot, bool mayChoose) {
  auto* self = object()->getComponent<world::InGameEntity>();
  if (self && loot && PNJLootHooks::OnLoot) PNJLootHooks::OnLoot(*self, *loot, mayChoose);
}

// Looks at one square of the footprint per call, so a character covering several squares can miss
// loot lying under another of them. Here the hook is told that a choice is allowed, unlike for the
// OnLoot event.
void PNJ::PickUpLoot() {
  auto* self = object()->getComponent<world::InGameEntity>();
  if (!self) return;
  const auto squares = self->CurrentSquares();
  if (squares.empty()) return;
  // A one-square character has nothing to draw.
  const int count = static_cast<int>(squares.size());
  world::Square* square = squares[count > 1 ? engine::Random::shared().range(0, count) : 0];
  if (square && square->Loot()) OnLoot(square->Loot()->object(), true);
}

// The order of the tests decides: the hero attacks whatever follows, and a friend does not. The
// human test stands before the target test, so a mover whose goal spares humans attacks one only
// by chance, even if the goal targets it.
bool PNJ::ActorAttacks(const world::InGameEntity& actor) const {
  const engine::Object& mover = *actor.object();
  if (mover.getComponent<Hero>()) return true;
  auto* self = object()->getComponent<world::InGameEntity>();
  if (auto* moverPnj = mover.getComponent<PNJ>(); moverPnj && moverPnj->IsFriend(self)) return false;
  auto* goal = mover.getComponent<KillSomethingGoal>();
  auto* own = object()->getComponent<Character>();
  if (goal && !goal->AttackHumans() && own && own->IsHuman()) return ChanceOfAggressivity(20.0f);
  if (goal && goal->Targets(self)) return true;
  return ChanceOfAggressivity(10.0f);
}

// The draw out of 200 is compared with the scaled value. An aggressivity of 100 gives 5 of 200
// with divisor 20, or 2.5 percent, and 10 of 200 with divisor 10, or 5 percent; 0 never attacks.
bool PNJ::ChanceOfAggressivity(float divisor) const {
  return engine::Random::shared().range(0.0f, 200.0f) < static_cast<float>(aggressivity) / divisor;
}

}  // namespace turn
