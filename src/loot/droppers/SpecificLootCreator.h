#pragma once
#include <string>
#include <vector>

#include "engine/sound/SoundLibrary.h"
#include "world/core/EventListenerGameComponent.h"

namespace loot {

// Gives loots on its own square on its events, some of the time, up to a number drawn once
// (a merchant's gifts, a shrine's offerings).
class SpecificLootCreator : public world::EventListenerGameComponent {
 public:
  std::vector<std::string> lootIds;
  int lootFrequency = 50;
  int numLootsMin = 0;
  int numLootsMax = 3;
  engine::ClipRef sound;
  int potentialNumLoots = 0;
  int lootsCreated = 0;

  bool ApplyEffect(const std::string& eventId, world::EventArgs* args) override;

  static void describeFields(engine::Fields<SpecificLootCreator>& f) {
    EventListenerGameComponent::describeFields(f);
    f.add("lootIds", &SpecificLootCreator::lootIds)
        .add("lootFrequency", &SpecificLootCreator::lootFrequency)
        .add("numLootsMin", &SpecificLootCreator::numLootsMin)
        .add("numLootsMax", &SpecificLootCreator::numLootsMax)
        .add("sound", &SpecificLootCreator::sound);
  }

 protected:
  void awake() override;
};

}  // namespace loot
