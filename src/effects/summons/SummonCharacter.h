#pragma once
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "engine/sound/SoundLibrary.h"
#include "world/core/EventListenerGameComponent.h"
#include "world/core/Point.h"

namespace turn {
class WeightedActionList;
}
namespace world {
class InGameEntity;
class Square;
}  // namespace world

namespace effects {

// Calls an ally onto a square: the one its selector delivers, or, with randomAdjacentSquare,
// one next to its bearer drawn when the event comes (with the probability). The newcomer is
// an ordinary fighter on the summoner's side: no boss behaviour, introduction, invasion or
// loot drop, and it attacks humans and creatures alike.
class SummonCharacter : public world::EventListenerGameComponent {
 public:
  bool randomAdjacentSquare = false;
  std::vector<std::string> pnjIds;
  std::string effectDescriptionId;
  std::string effect100PercentDescriptionId;
  std::string particlesPrefab;
  engine::ClipRef sound;
  int probability = 100;
  int runeProbability = 5;

  bool ApplyEffect(const std::string& eventId, world::EventArgs* args) override;
  // The new ally, none when nothing could stand there.
  world::InGameEntity* Summon(world::Square* square, const std::string& templateId);
  std::string EffectDescription() override;
  std::string RunicUpgradeDescription() override;

  static void describeFields(engine::Fields<SummonCharacter>& f) {
    EventListenerGameComponent::describeFields(f);
    f.add("randomAdjacentSquare", &SummonCharacter::randomAdjacentSquare)
        .add("pnjIds", &SummonCharacter::pnjIds)
        .add("effectDescriptionId", &SummonCharacter::effectDescriptionId)
        .add("effect100PercentDescriptionId", &SummonCharacter::effect100PercentDescriptionId)
        .add("particlesPrefab", &SummonCharacter::particlesPrefab)
        .add("sound", &SummonCharacter::sound)
        .add("probability", &SummonCharacter::probability)
        .add("runeProbability", &SummonCharacter::runeProbability);
  }

 private:
  bool SummonNextToActor(const std::string& eventId, world::EventArgs* args);
  bool SummonOnSelection(world::EventArgs* args);
  std::string DrawTemplateId() const;
  static world::Point TemplateSize(const std::string& templateId);
  void Strip(world::InGameEntity& newcomer) const;
  std::string Describe(const std::string& probabilityText) const;
};

}  // namespace effects
