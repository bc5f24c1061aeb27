#include "interface/GameLaunch.h"

#include "engine/Runtime.h"
#include "interface/GameComponents.h"
#include "turn/InterfaceHooks.h"
#include "world/core/EntitySimpleStruct.h"

namespace interface {

void launchGame(engine::Runtime& runtime, bool replayAfterDefeat) {
  registerGameComponents();
  turn::InterfaceHooks::Reset();
  if (replayAfterDefeat)
    turn::InterfaceHooks::ShowEndGameDefeat = [](const world::EntitySimpleStruct&) {
      engine::Runtime::current().requestScene("Game");
    };
  runtime.requestScene("Game");
}

}  // namespace interface
