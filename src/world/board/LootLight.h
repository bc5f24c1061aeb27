#pragma once
#include <nlohmann/json.hpp>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/ObjectRef.h"
#include "engine/base/Vector.h"
#include "world/board/RarityLevel.h"

namespace world {

struct LootLightData {
  engine::Color color{1, 1, 1, 1};
};
void from_json(const nlohmann::json& j, LootLightData& data);

// The light under a lying loot, coloured by the loot's rarity.
class LootLight : public engine::Component {
 public:
  // The child whose particles glow with the light's colour at full alpha.
  engine::ObjectRef subParticleSystem;
  LootLightData collectibleLight;
  LootLightData banalLight;
  LootLightData unusualLight;
  LootLightData extraodinaryLight;
  LootLightData fabledLight;
  LootLightData runicLight;

  void SetRarity(RarityLevel rarity);
  // The light's own start colour is the data's; its sub-light gets the same at full alpha.
  void UpdateLight(const LootLightData& data);

  engine::Color StartColor() const { return startColor_; }
  engine::Color SubStartColor() const { return subStartColor_; }


  template <class T>
  static void describeFields(engine::Fields<T>& f) {
    f.add("subParticleSystem", &LootLight::subParticleSystem)
        .add("collectibleLight", &LootLight::collectibleLight)
        .add("banalLight", &LootLight::banalLight)
        .add("unusualLight", &LootLight::unusualLight)
        .add("extraodinaryLight", &LootLight::extraodinaryLight)
        .add("fabledLight", &LootLight::fabledLight)
        .add("runicLight", &LootLight::runicLight);
  }

 protected:
  // The light's own particles are looked up afresh each frame.
  void update() override;

 private:
  void Apply() const;
  engine::Color startColor_{1, 1, 1, 1};
  engine::Color subStartColor_{1, 1, 1, 1};
};

}  // namespace world
