/*
 * Builds the localized text of a loot's effect, filling in the runic level when the same object
 * has an Upgradable.
 */
#include "loot/SpecialDescription.h"

#include "engine/objects/Object.h"
#include "loot/Upgradable.h"
#include "loot/modifiers/ModifierHelper.h"
#include "services/Lang.h"

namespace loot {

std::string SpecialDescription::EffectDescription() {
  auto* upgradable = getComponent<Upgradable>();
  if (!upgradable) return services::Lang::Str(effectDescriptionId);
  return services::Lang::Str(effectDescriptionId, {std::to_string(upgradable->CurrentLevel())});
}

std::string SpecialDescription::RunicUpgradeDescription() {
  auto* upgradable = getComponent<Upgradable>();
  if (!upgradable) return services::Lang::Str(effectDescriptionId);
  // Previews the level after the next rune: a loot shown at level 1 gives a green 2.
  return services::Lang::Str(effectDescriptionId, {ModifierHelper::Green(upgradable->CurrentLevel() + 1)});
}

}  // namespace loot
