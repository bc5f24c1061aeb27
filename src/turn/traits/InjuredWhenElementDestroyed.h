#pragma once
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "world/core/GameComponent.h"

namespace turn {

// A character bound to some elements (a house, a shrine): whenever one of them is destroyed,
// whoever destroyed it deals the character a magical blow.
class InjuredWhenElementDestroyed : public world::GameComponent {
 public:
  std::vector<std::string> elementsId;
  int value = 5;

  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;

  static void describeFields(engine::Fields<InjuredWhenElementDestroyed>& f) {
    f.add("elementsId", &InjuredWhenElementDestroyed::elementsId).add("value", &InjuredWhenElementDestroyed::value);
  }
};

}  // namespace turn
