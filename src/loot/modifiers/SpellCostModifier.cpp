/*
 * Fills the text of the spell cost reduction with an already formatted number.
 */
#include "loot/modifiers/SpellCostModifier.h"

#include "services/Lang.h"

namespace loot {

std::string SpellCostModifier::Describe(const std::string& shown) const {
  return services::Lang::Str("reduce_spell_cost_effect", {shown});
}

}  // namespace loot
