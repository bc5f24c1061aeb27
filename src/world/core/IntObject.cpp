#include "world/core/IntObject.h"

#include "world/core/Entity.h"

namespace world {

int QueryValue(Entity* entity, const std::string& queryEventId, int baseValue) {
  auto value = std::make_shared<IntObject>(baseValue);
  // The list shares ownership of the carrier, so changes made by handlers show in `value`
  // afterwards.
  if (entity) entity->FireEvent(queryEventId, EventArgs(value));
  return value->Value();
}

}  // namespace world
