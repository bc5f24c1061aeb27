#pragma once
#include <string>

#include "engine/objects/Object.h"
#include "engine/drawing/SpriteRenderer.h"
#include "world/board/InGameEntity.h"
#include "world/board/RarityLevel.h"

namespace testsupport {

// A loot object as a template makes it: entity, sprite, then the kind.
template <class Kind>
Kind* MakeLoot(const std::string& id, world::RarityLevel rarity) {
  auto* node = engine::Object::create(id);
  node->addComponent<world::InGameEntity>()->id = id;
  node->addComponent<engine::SpriteRenderer>()->sprite = id;
  auto* kind = node->addComponent<Kind>();
  kind->rarity = rarity;
  return kind;
}

}  // namespace testsupport
