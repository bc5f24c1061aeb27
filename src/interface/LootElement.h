#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/ObjectRef.h"

namespace loot {
class Loot;
}

namespace interface {

// A small loot picture with its runic level, for the end-of-run summaries.
class LootElement : public engine::Component {
 public:
  engine::ObjectRef lootImage;
  engine::ObjectRef lootLevel;

  void SetLoot(const loot::Loot& loot);

  static void describeFields(engine::Fields<LootElement>& f) {
    f.add("lootImage", &LootElement::lootImage).add("lootLevel", &LootElement::lootLevel);
  }
};

}  // namespace interface
