#pragma once
#include <string>

#include "engine/objects/ComponentRegistry.h"
#include "world/core/EventListenerGameComponent.h"

namespace effects {

// A destroyer's luck (a dwarf's pick): where it crushed an element, its own element may
// stand instead, which also keeps the crushed one's replacement away.
class CreateElement : public world::EventListenerGameComponent {
 public:
  std::string elementId;
  int probability = 10;
  int runeBonus = 10;

  void SetProbability(int value) { probability = value; }

  bool ApplyEffect(const std::string& eventId, world::EventArgs* args) override;
  std::string EffectDescription() override;
  std::string RunicUpgradeDescription() override;

  static void describeFields(engine::Fields<CreateElement>& f) {
    EventListenerGameComponent::describeFields(f);
    f.add("elementId", &CreateElement::elementId)
        .add("probability", &CreateElement::probability)
        .add("runeBonus", &CreateElement::runeBonus);
  }

 private:
  bool DestructionFinish(world::EventArgs* args);
  bool Described() const { return elementId == "mine_DwarfChest"; }
};

}  // namespace effects
