#pragma once
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "world/core/EventArgs.h"

namespace world {

class Entity;

// The one argument of the "Death" event: whoever killed the object, as the revive and
// defeat screens show it. Handlers keep a copy rather than the pointer.
struct DeathRecord : EventCarrier {
  std::string entityId;
  // The picture's sprite id; "" for none.
  std::string image;
  engine::Handle<Entity> entity;

  DeathRecord() = default;
  // From the killer when there is one, else from the blow's special types ("Storm" before
  // "Poison"), else "???".
  DeathRecord(Entity* killer, const std::vector<std::string>& specialIds);
};

}  // namespace world
