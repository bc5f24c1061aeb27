/*
 * Builds the effect text from the shown value and the loot kind, lowercased to serve as its
 * translation key.
 */
#include "loot/modifiers/LootsMaxIncreaser.h"

#include "engine/base/TextCase.h"
#include "services/Lang.h"

namespace loot {

std::string LootsMaxIncreaser::Describe(const std::string& shown) const {
  return services::Lang::Str("loots_max_increaser_effect", {shown, services::Lang::Str(engine::lowerCaseAscii(type))});
}

}  // namespace loot
