/*
 * Creates a separate object whose routine waits, calls the victory hook if one is set, and then
 * destroys that object, so each Start leaves nothing behind.
 */
#include "effects/progress/VictoryHandOver.h"

#include "engine/objects/Object.h"
#include "turn/InterfaceHooks.h"

namespace effects {

void VictoryHandOver::Start() {
  auto* handOver = engine::Object::create("VictoryHandOver")->addComponent<VictoryHandOver>();
  handOver->startRoutine(handOver->HandOver());
}

engine::Routine VictoryHandOver::HandOver() {
  co_await engine::WaitSeconds{kDelaySeconds};
  if (turn::InterfaceHooks::ShowEndGameVictory) turn::InterfaceHooks::ShowEndGameVictory();
  object()->destroy();
}

}  // namespace effects
