#pragma once
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/ObjectRef.h"
#include "world/core/GameComponent.h"

namespace loot {

// Shows one of its objects (a glow) while its bearer stands beside one of the listed
// elements or characters, checked as each action starts and each turn ends.
class ActiveNearElements : public world::GameComponent {
 public:
  std::vector<std::string> elementsId;
  engine::ObjectRef gameObjectToActivate;

  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;

  static void describeFields(engine::Fields<ActiveNearElements>& f) {
    f.add("elementsId", &ActiveNearElements::elementsId).add("gameObjectToActivate", &ActiveNearElements::gameObjectToActivate);
  }
};

}  // namespace loot
