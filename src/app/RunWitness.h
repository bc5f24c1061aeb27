#pragma once
#include <memory>
#include <string>

#include "world/core/GameComponent.h"

namespace app {

// What the hero's own events tell of a run, counted as they come.
struct WitnessedDeeds {
  int kills = 0;  // characters killed to the hero's credit
  int loots = 0;  // loots the hero picked up
};

// Rides on the bot's hero and listens to his events; answers none, so play goes as without it.
class RunWitness : public world::GameComponent {
 public:
  void watch(std::shared_ptr<WitnessedDeeds> deeds) { deeds_ = std::move(deeds); }
  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;

 private:
  std::shared_ptr<WitnessedDeeds> deeds_;
};

}  // namespace app
