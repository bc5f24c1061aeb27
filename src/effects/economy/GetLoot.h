#pragma once
#include "effects/core/Effect.h"
#include "engine/sound/SoundLibrary.h"

namespace world {
class DamageObject;
class InGameEntity;
}

namespace effects {

// A chance, when its bearer is hurt, of a new loot of `lootType` straight into his bag. The
// damage is never counted as handled.
class GetLoot : public Effect {
 public:
  std::string lootType = "Item";
  int probability = 20;
  int runeBonus = 10;
  engine::ClipRef sound;

  bool TakeDamage(world::DamageObject* damage);
  bool RunicUpgrade();
  std::string EffectDescription() override;
  std::string RunicUpgradeDescription() override;

  static void describeFields(engine::Fields<GetLoot>& f) {
    Effect::describeFields(f);
    f.add("lootType", &GetLoot::lootType)
        .add("probability", &GetLoot::probability)
        .add("runeBonus", &GetLoot::runeBonus)
        .add("sound", &GetLoot::sound);
  }

 protected:
  const EffectHandlers& Handlers() const override;

 private:
  void GiveLoot(world::InGameEntity& owner) const;
  std::string Describe(const std::string& written) const;
};

}  // namespace effects
