/*
 * Turns a rarity into two start colours and writes them to the light's own particles and those of
 * its sub-light, at once and again on each update, so a particle system that appears later is
 * coloured too.
 */
#include "world/board/LootLight.h"

#include "engine/objects/FieldCodecs.h"
#include "engine/drawing/ParticleSystem.h"

namespace world {

// Without a "color" entry the data keeps the colour it already has, white by default.
void from_json(const nlohmann::json& j, LootLightData& data) {
  if (j.contains("color")) engine::from_json(j.at("color"), data.color);
}

void LootLight::SetRarity(RarityLevel rarity) {
  switch (rarity) {
    case RarityLevel::COLLECTIBLE: UpdateLight(collectibleLight); break;
    case RarityLevel::RARE: UpdateLight(unusualLight); break;
    case RarityLevel::EXTRAORDINARY: UpdateLight(extraodinaryLight); break;
    case RarityLevel::FABLED: UpdateLight(fabledLight); break;
    case RarityLevel::RUNIC: UpdateLight(runicLight); break;
    // BANAL and UNAVAILABLE both end up here.
    default: UpdateLight(banalLight); break;
  }
}

void LootLight::UpdateLight(const LootLightData& data) {
  startColor_ = data.color;
  subStartColor_ = data.color;
  subStartColor_.a = 1;
  Apply();
}

void LootLight::update() { Apply(); }

void LootLight::Apply() const {
  if (auto* own = getComponent<engine::ParticleSystem>()) own->startColor = startColor_;
  if (auto* sub = subParticleSystem.get())
    if (auto* particles = sub->getComponent<engine::ParticleSystem>()) particles->startColor = subStartColor_;
}

}  // namespace world
