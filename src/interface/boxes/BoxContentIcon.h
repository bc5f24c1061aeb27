#pragma once
#include <string>

#include "engine/objects/Template.h"

namespace interface {

// What the box screen reads of a content template, without making a copy of it.
namespace BoxContentIcon {

std::string EntityId(const engine::Template& entity);
// The character's portrait.
std::string Portrait(const engine::Template& character);
// The loot's special icon, else the sprite it is drawn with.
std::string LootIcon(const engine::Template& loot);

}  // namespace BoxContentIcon

}  // namespace interface
