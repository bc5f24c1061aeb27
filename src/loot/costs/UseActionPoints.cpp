/*
 * Spends the hero's action points when the entity acting through this object is the hero, and
 * returns false in every case.
 */
#include "loot/costs/UseActionPoints.h"

#include "engine/objects/Object.h"
#include "loot/LootHelper.h"
#include "turn/TurnContext.h"
#include "world/GameContext.h"

namespace loot {

bool UseActionPoints::ApplyEffect(const std::string& eventId, world::EventArgs* args) {
  // Argument 1 must be this object's id, so a selection without arguments charges nothing.
  if (eventId == "SquareSelectionDone" && (!args || args->instanceId(1) != object()->instanceId())) return false;
  world::InGameEntity* charged = LootHelper::RealActor(object());
  if (charged && charged == world::GameContext::instance().Hero())
    turn::TurnContext::instance().HeroUseAction(actionPointsUsed);
  return false;
}

}  // namespace loot
