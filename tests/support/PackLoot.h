#pragma once
#include <string>

#include <gtest/gtest.h>

#include "engine/objects/Resources.h"
#include "engine/objects/Template.h"
#include "loot/Loot.h"
#include "world/board/InGameEntity.h"

namespace testsupport {

// A copy of the pack's loot at `path`, taken by the holder's carrier of that kind on top of
// what it carries (room for three).
template <class Carrier>
loot::Loot* GivePackLoot(world::InGameEntity* holder, const std::string& path) {
  auto* carrier = holder->object()->getComponent<Carrier>();
  EXPECT_NE(carrier, nullptr) << path;
  if (!carrier) return nullptr;
  carrier->lootsNumberMax = 3;
  auto made = engine::Resources::loadTemplate(path);
  EXPECT_TRUE(made) << path;
  if (!made) return nullptr;
  loot::Loot* loot = loot::LootOf(made->instantiate());
  carrier->PickUpLoot(loot);
  return loot;
}

}  // namespace testsupport
