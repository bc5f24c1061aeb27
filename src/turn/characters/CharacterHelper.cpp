/*
 * Sets the strength of a new character from the run's progress and decides who fights whom.
 * IsEnemy reads the actor's goal through KillGoalView, so it does not depend on the goal's
 * concrete class.
 */
#include "turn/characters/CharacterHelper.h"

#include "engine/time/Random.h"
#include "turn/ai/KillGoalView.h"
#include "turn/characters/Character.h"
#include "turn/characters/PNJ.h"
#include "world/GameContext.h"
#include "world/board/InGameEntity.h"

namespace turn {

void CharacterHelper::ImproveCharacter(world::InGameEntity* character) {
  if (!character) return;
  auto& context = world::GameContext::instance();
  // The upper bound of the draw is excluded: after 3 bosses the level lies between 1 and 4, and
  // before the first boss it can be negative.
  int level = context.NumBoss() + engine::Random::shared().range(-2, 2);
  context.Improve(character, level);
}

bool CharacterHelper::IsEnemy(const world::InGameEntity* actor, const world::InGameEntity* target) {
  if (!actor || !target) return false;
  // Comes first so that friendship wins over the goal, even while a friend is still on its target
  // list.
  if (auto* pnj = actor->object()->getComponent<PNJ>(); pnj && pnj->IsFriend(target)) return false;
  auto* goal = actor->object()->getComponent<KillGoalView>();
  // An actor without a kill goal has no enemies.
  if (!goal) return false;
  if (goal->Targets(target)) return true;
  auto* character = target->object()->getComponent<Character>();
  if (!character) return false;
  return (goal->AttackHumans() && character->IsHuman()) || (goal->AttackCreatures() && character->IsCreature());
}

}  // namespace turn
