#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/Handle.h"
#include "world/core/Entity.h"

namespace world {

// Whoever killed the hero, as the revive and defeat screens show it. A value: copies are
// independent, and `entity` reads as none once the killer is gone.
struct EntitySimpleStruct {
  std::string entityId;
  std::optional<std::string> image;
  engine::Handle<Entity> entity;

  EntitySimpleStruct() = default;
  // From the blow's source, or, without one, from its damage types: the storm first, then
  // poison, else an unknown killer.
  EntitySimpleStruct(Entity* e, const std::vector<std::string>& specialIds);
};

}  // namespace world
