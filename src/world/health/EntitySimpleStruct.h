#pragma once
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "world/core/EventArgs.h"

namespace world {

class Entity;

// Whoever killed the hero: a copied record the revive and defeat screens show. It travels
// in the "Death" event as a carrier; keep a copy rather than the pointer.
struct EntitySimpleStruct : EventCarrier {
  std::string entityId;
  // The picture's sprite id; "" for none.
  std::string image;
  engine::Handle<Entity> entity;

  EntitySimpleStruct() = default;
  // From the killer when there is one, else from the blow's special types ("Storm" before
  // "Poison"), else "???".
  EntitySimpleStruct(Entity* killer, const std::vector<std::string>& specialIds);
};

}  // namespace world
