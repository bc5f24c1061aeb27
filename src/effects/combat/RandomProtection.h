#pragma once
#include <string>
#include <vector>

#include "effects/core/Effect.h"
#include "engine/sound/SoundLibrary.h"

namespace world {
class DamageObject;
}

namespace effects {

// A chance to lower a blow of some damage types, worn by the target.
class RandomProtection : public Effect {
 public:
  std::vector<std::string> types;
  int probability = 100;
  int defenseMin = 1;
  int defenseMax = 1;
  int runicUpgradeProbability = 5;
  engine::ClipRef protectionSound;

  bool ApplyProtection(world::DamageObject* damage);
  bool RunicUpgrade();
  std::string EffectDescription() override;
  std::string RunicUpgradeDescription() override;

  static void describeFields(engine::Fields<RandomProtection>& f) {
    Effect::describeFields(f);
    f.add("types", &RandomProtection::types)
        .add("probability", &RandomProtection::probability)
        .add("defenseMin", &RandomProtection::defenseMin)
        .add("defenseMax", &RandomProtection::defenseMax)
        .add("runicUpgradeProbability", &RandomProtection::runicUpgradeProbability)
        .add("protectionSound", &RandomProtection::protectionSound);
  }

 protected:
  const EffectHandlers& Handlers() const override;

 private:
  struct Numbers {
    int probability, defenseMin, defenseMax;
  };
  Numbers Current() const { return {probability, defenseMin, defenseMax}; }
  // The numbers after the next rune, as far as its level names them.
  Numbers Next() const;
  std::string Describe(const Numbers& shown, const Numbers& before) const;
  std::string TypesText() const;
  bool Protects(const world::DamageObject& damage) const;
};

}  // namespace effects
