/*
 * A scene component that holds one colour per displayed rarity and hands it out through Color. It
 * claims the shared instance on awake and gives it up on destroy, so readers depend on one being
 * present in the scene.
 */
#pragma once
#include "engine/objects/Component.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/base/Vector.h"
#include "world/board/RarityLevel.h"
#include "world/registry/SceneInstance.h"

namespace loot {

// The display colour of each rarity, read by the loot screens and the trail of flying drops.
class RarityColor : public engine::Component, public world::SceneInstance<RarityColor> {
 public:
  engine::Color rarityCollectibleColor;
  engine::Color rarityBanalColor;
  // Color() returns this one for RARE.
  engine::Color rarityUnusualColor;
  engine::Color rarityExtraordinaryColor;
  engine::Color rarityFabledColor;
  engine::Color rarityUnavailableColor;

  engine::Color Color(world::RarityLevel rarity) const;

  // A new colour needs an entry here as well as a case in Color().
  static void describeFields(engine::Fields<RarityColor>& f) {
    f.add("rarityCollectibleColor", &RarityColor::rarityCollectibleColor)
        .add("rarityBanalColor", &RarityColor::rarityBanalColor)
        .add("rarityUnusualColor", &RarityColor::rarityUnusualColor)
        .add("rarityExtraordinaryColor", &RarityColor::rarityExtraordinaryColor)
        .add("rarityFabledColor", &RarityColor::rarityFabledColor)
        .add("rarityUnavailableColor", &RarityColor::rarityUnavailableColor);
  }

 protected:
  void awake() override { claimInstance(this); }
  void onDestroy() override { releaseInstance(this); }
};

}  // namespace loot
