#pragma once
#include <vector>

#include "app/BotStyle.h"
#include "engine/objects/Handle.h"
#include "engine/objects/Object.h"

namespace app {

// Touches the board at random: beside the hero mostly, anywhere sometimes; now and then presses
// a take button of the loot under him. Its draws come from the engine's seeded source.
class RandomTouches : public BotStyle {
 public:
  void beginRun() override;
  bool pressButton() override;
  std::string touch(world::InGameEntity& hero) override;

 private:
  std::vector<engine::Handle<engine::Object>> takeButtons_;
};

}  // namespace app
