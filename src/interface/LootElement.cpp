/*
 * Shows a loot's picture and, for upgradable loot, its runic level in the colour of its rarity.
 */
#include "interface/LootElement.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interface/WidgetRefs.h"
#include "loot/Loot.h"
#include "loot/RarityColor.h"
#include "loot/Upgradable.h"

namespace interface {

void LootElement::SetLoot(const loot::Loot& loot) {
  if (auto* picture = componentOf<engine::ui::Image>(lootImage)) picture->sprite = loot.Icon();
  auto* label = componentOf<engine::ui::Text>(lootLevel);
  if (!label) return;
  auto* upgradable = loot.object()->getComponent<loot::Upgradable>();
  // Loot without Upgradable empties the label, so no level remains from the loot shown before.
  label->text = upgradable ? "Lvl. " + std::to_string(upgradable->CurrentLevel()) : "";
  if (const loot::RarityColor* colours = loot::RarityColor::instance) label->color = colours->Color(loot.Rarity());
}

}  // namespace interface
