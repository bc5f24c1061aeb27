/*
 * Turns culprits seen in "Battle" and "ElementDestroyed" events into targets of a
 * KillSomethingGoal. Both events carry the culprit first and the other party second, and both pass
 * through Concerns and SeesEither before Arrest. Arrest stores the culprit in targets_, which
 * Concerns consults to ignore later offences, and CallOut announces it.
 */
#include "turn/traits/Guard.h"

#include <algorithm>

#include "engine/objects/Object.h"
#include "turn/ai/KillSomethingGoal.h"
#include "turn/characters/Character.h"
#include "turn/characters/InGameEntityHelper.h"
#include "turn/traits/TraitHelpers.h"
#include "world/GameContext.h"
#include "world/board/InGameEntity.h"
#include "world/registry/BoardVisibility.h"

namespace turn {

bool Guard::OnEvent(const std::string& eventId, world::EventArgs* args) {
  // Both handlers read arguments 0 and 1, so events with fewer are dropped before their name is
  // looked at.
  if (!args || args->size() < 2) return false;
  if (eventId == "Battle")
    Battle(args->get<world::InGameEntity>(0), args->get<world::InGameEntity>(1));
  else if (eventId == "ElementDestroyed")
    ElementDestroyed(args->get<world::InGameEntity>(0), args->get<world::InGameEntity>(1));
  return false;
}

bool Guard::Pursues(const world::InGameEntity* character) const {
  return std::any_of(targets_.begin(), targets_.end(), [character](const auto& t) { return t.get() == character; });
}

void Guard::Battle(world::InGameEntity* attacker, world::InGameEntity* defender) {
  if (!Concerns(attacker, defender)) return;
  auto* victim = defender->object()->getComponent<Character>();
  // Striking a creature, or something without a Character component, is no offence.
  if (!victim || victim->IsCreature()) return;
  if (SeesEither(attacker, defender)) Arrest(attacker);
}

void Guard::ElementDestroyed(world::InGameEntity* destroyer, world::InGameEntity* element) {
  if (Concerns(destroyer, element) && SeesEither(destroyer, element)) Arrest(destroyer);
}

bool Guard::Concerns(world::InGameEntity* culprit, world::InGameEntity* other) const {
  world::InGameEntity* self = TraitHelpers::Self(*object());
  return culprit && other && culprit != self && other != self && !Pursues(culprit);
}

bool Guard::SeesEither(world::InGameEntity* a, world::InGameEntity* b) const {
  world::InGameEntity* self = TraitHelpers::Self(*object());
  // Seeing one of the two is enough: a culprit out of sight is still caught when the guard sees
  // the victim.
  return InGameEntityHelper::SeeTarget(self, a) || InGameEntityHelper::SeeTarget(self, b);
}

void Guard::Arrest(world::InGameEntity* target) {
  // A destroyer that is no character is not recorded either, so Pursues stays false for it.
  if (!target->object()->getComponent<Character>()) return;
  targets_.emplace_back(target);
  auto* goal = object()->getComponent<KillSomethingGoal>();
  if (!goal) {
    goal = object()->addComponent<KillSomethingGoal>();
    // A goal added here starts with an empty list and hunts only arrested culprits. One the guard
    // already had keeps its targets.
    goal->ClearTargets();
  }
  if (goal->AddTarget(target)) startRoutine(CallOut(target));
}

// The culprit is passed as a handle, by value, because it may be destroyed during the wait, when a
// raw pointer would dangle.
engine::Routine Guard::CallOut(engine::Handle<world::InGameEntity> target) {
  if (!sound.id.empty() && world::StandsOnHeroBoard(object())) world::GameContext::instance().PlaySingle(sound);
  TraitHelpers::SpeakOver(TraitHelpers::Self(*object()), icon);
  co_await engine::WaitSeconds{kDelaySeconds};
  KillSomethingGoal::ShowNewTarget(TraitHelpers::Self(*object()), target.get());
}

}  // namespace turn
