#pragma once
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "world/core/EventListenerGameComponent.h"

namespace world {
class Square;
}

namespace effects {

// Places an element next to its object on its listed events: on a free neighbour, else
// anywhere free on the board or, with `forceAdjacent`, on a neighbour cleared for it (never
// one a character stands on).
class CreateAdjacentElement : public world::EventListenerGameComponent {
 public:
  std::string elementId;
  bool forceAdjacent = false;

  bool ApplyEffect(const std::string& eventId, world::EventArgs* args) override;

  static void describeFields(engine::Fields<CreateAdjacentElement>& f) {
    EventListenerGameComponent::describeFields(f);
    f.add("elementId", &CreateAdjacentElement::elementId).add("forceAdjacent", &CreateAdjacentElement::forceAdjacent);
  }

 private:
  // The squares to choose among, and whether the chosen one must be cleared first.
  std::vector<world::Square*> Candidates(bool& clear) const;
};

}  // namespace effects
