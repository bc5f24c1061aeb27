#pragma once
#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/time/Routine.h"

namespace services {

// Starts the advertising service from the home screen, trying again every 0.15 s until it is
// initialised. The game id and the test mode come from services.json.
class AdsServiceScript : public engine::Component {
 public:
  std::string gameId;
  bool testMode = true;

 protected:
  void awake() override;
  void start() override;

 private:
  engine::Routine InitializeAds();
};

}  // namespace services
