#include "interface/GameComponents.h"

#include "turn/TurnComponents.h"

namespace interface {

void registerGameComponents() { turn::registerTurnComponents(); }

}  // namespace interface
