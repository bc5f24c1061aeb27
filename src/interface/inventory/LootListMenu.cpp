/*
 * Fills and wires the parts the item and spell screens share. FillFrom reads the hero's carrier,
 * builds the row from its loots and makes the first selection, which reaches the screen's
 * OnSelected through the row's onSelect. BindButtons attaches the handlers that the screen passes
 * in its awake.
 */
#include "interface/inventory/LootListMenu.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "interface/LootDetails.h"
#include "interface/WidgetRefs.h"
#include "interface/inventory/HeroInventory.h"
#include "loot/carriers/LootCarrier.h"
#include "services/Lang.h"

namespace interface {

void LootListMenuParts::FillFrom(const std::string& carrierType, const std::string& titleKey,
                                 const LootRow::Background& background, bool selectLast) {
  loot::LootCarrier* carrier = HeroInventory::Carrier(carrierType);
  const std::vector<loot::Loot*> loots = carrier ? carrier->Loots() : std::vector<loot::Loot*>{};
  // With 3 loots and a limit of 6 the title ends in "(3/6)"; without a carrier it ends in "(0/0)".
  if (auto* label = componentOf<engine::ui::Text>(title))
    label->text = services::Lang::Str(titleKey) + " (" + std::to_string(loots.size()) + "/" +
                  std::to_string(carrier ? carrier->LootsNumberMax() : 0) + ")";
  // Set before the Select below, which describes the loot through it.
  row_.details = componentOf<LootDetails>(lootDetails);
  row_.Fill(lootIconsParent.get(), lootIcon, loots, background);
  const bool any = row_.Count() > 0;
  show(lootDetails, any);
  // Must come before Select: the spell screen's OnSelected may switch the ok button off again, and
  // enabling it afterwards would undo that.
  Enable(okButton, any);
  Enable(throwButton, any);
  if (any) row_.Select(selectLast ? row_.Count() - 1 : 0);
}

void LootListMenuParts::BindButtons(std::function<void()> act, std::function<void()> throwIt,
                                    std::function<void()> close) {
  if (auto* button = componentOf<engine::ui::Button>(okButton)) button->AddListener(std::move(act));
  if (auto* button = componentOf<engine::ui::Button>(throwButton)) button->AddListener(std::move(throwIt));
  if (auto* button = componentOf<engine::ui::Button>(closeButton)) button->AddListener(std::move(close));
}

void LootListMenuParts::Enable(const engine::ObjectRef& button, bool enabled) {
  if (auto* pressable = componentOf<engine::ui::Button>(button)) pressable->interactable = enabled;
}

bool LootListMenuParts::HeroTurn() { return HeroInventory::IsHeroTurn(); }

}  // namespace interface
