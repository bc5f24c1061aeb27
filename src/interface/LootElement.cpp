#include "interface/LootElement.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "loot/Loot.h"
#include "loot/RarityColor.h"
#include "loot/Upgradable.h"

namespace interface {

void LootElement::SetLoot(const loot::Loot& loot) {
  if (engine::Object* image = lootImage.get())
    if (auto* picture = image->getComponent<engine::ui::Image>()) picture->sprite = loot.Icon();
  engine::Object* level = lootLevel.get();
  auto* label = level ? level->getComponent<engine::ui::Text>() : nullptr;
  if (!label) return;
  auto* upgradable = loot.object()->getComponent<loot::Upgradable>();
  label->text = upgradable ? "Lvl. " + std::to_string(upgradable->CurrentLevel()) : "";
  if (const loot::RarityColor* colours = loot::RarityColor::instance) label->color = colours->Color(loot.Rarity());
}

}  // namespace interface
