#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "world/core/EventListenerGameComponent.h"

namespace world {
class InGameEntity;
}

namespace effects {

// A blast (a bomb): on its listed events each element around its object, and on its own
// square, is destroyed with the probability; flammable ones can be spared. Its own object is
// never among them, so a bomb that blows up on "Destroy" does not blow itself up again.
class DestroyAdjacentElements : public world::EventListenerGameComponent {
 public:
  bool destroyInflammableElements = true;
  bool sameSquareDestruction = true;
  int probability = 100;

  bool ApplyEffect(const std::string& eventId, world::EventArgs* args) override;

  static void describeFields(engine::Fields<DestroyAdjacentElements>& f) {
    EventListenerGameComponent::describeFields(f);
    f.add("destroyInflammableElements", &DestroyAdjacentElements::destroyInflammableElements)
        .add("sameSquareDestruction", &DestroyAdjacentElements::sameSquareDestruction)
        .add("probability", &DestroyAdjacentElements::probability);
  }

 private:
  bool Spares(const world::InGameEntity* element) const;
};

}  // namespace effects
