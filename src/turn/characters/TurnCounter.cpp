/*
 * Counts hero turns while enabled and fires the configured event after a random number of them.
 */
#include "turn/characters/TurnCounter.h"

#include "engine/objects/Object.h"
#include "engine/time/Random.h"
#include "turn/TurnContext.h"
#include "world/core/Entity.h"

namespace turn {

void TurnCounter::onEnable() { connection_ = GameControllerSignals::OnHeroTurnStart.connect([this] { OnHeroTurnStart(); }); }

void TurnCounter::onDisable() { GameControllerSignals::OnHeroTurnStart.disconnect(connection_); }

void TurnCounter::OnHeroTurnStart() {
  if (numTurns < numTurnsMin) {
    ++numTurns;
    return;
  }
  // The upper bound is excluded. With 1 and 4, the first turn only counts, then the chances are 1
  // in 3, 1 in 2 and certain, so turns 2, 3 and 4 are equally likely.
  if (engine::Random::shared().range(0, numTurnsMax - numTurns) != 0) {
    ++numTurns;
    return;
  }
  numTurns = 0;
  if (auto* entity = object()->getComponent<world::Entity>()) entity->FireEvent(eventId, world::EventArgs(entity));
}

}  // namespace turn
