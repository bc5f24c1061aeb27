/*
 * Makes a struck computer character hunt its attacker by adding the attacker to its kill goal,
 * which is created when missing. Nothing happens without a turn controller, for the hero, or for a
 * self-inflicted blow.
 */
#include "turn/ai/Revenge.h"

#include <algorithm>

#include "turn/TurnContext.h"
#include "turn/ai/KillSomethingGoal.h"
#include "turn/characters/Character.h"
#include "world/GameContext.h"
#include "world/board/InGameEntity.h"

namespace turn {

void TargetAttacker(world::InGameEntity& damaged, world::InGameEntity& attacker) {
  if (!TurnContext::instance().ControllerExists()) return;
  if (&damaged == &attacker || &damaged == world::GameContext::instance().Hero()) return;
  auto* striker = attacker.object()->getComponent<Character>();
  if (!striker) return;
  // The attacker's ally list decides here, not the victim's.
  const auto& allies = striker->Allies();
  if (std::find(allies.begin(), allies.end(), &damaged) != allies.end()) return;
  auto* goal = damaged.object()->getComponent<KillSomethingGoal>();
  if (!goal) {
    goal = damaged.object()->addComponent<KillSomethingGoal>();
    // The new goal has both attack flags off by default, so it hunts just the characters named to
    // it.
    goal->ClearTargets();
  }
  if (goal->AddTarget(&attacker)) KillSomethingGoal::ShowNewTarget(&damaged, &attacker);
}

}  // namespace turn
