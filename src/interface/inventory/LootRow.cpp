/*
 * Builds one icon per loot and keeps icon and loot together in entries_, with current_ as the
 * index of the selected pair. A button press and a direct Select call take the same path: move the
 * outline, describe the loot, then call onSelect. Both halves of a pair are handles, so the
 * getters can return null for an index that is in range.
 */
#include "interface/inventory/LootRow.h"

#include "engine/base/Log.h"
#include "engine/objects/Object.h"
#include "engine/objects/Resources.h"
#include "engine/objects/Template.h"
#include "engine/ui/Button.h"
#include "interface/LootDetails.h"
#include "interface/LootIcon.h"
#include "loot/Loot.h"

namespace interface {

void LootRow::Fill(engine::Object* parent, const std::string& iconTemplate, const std::vector<loot::Loot*>& loots,
                   const Background& background) {
  entries_.clear();
  // An old index would otherwise point into the new entries. Both resets come before the checks,
  // so a failed Fill leaves an empty row.
  current_.reset();
  auto iconCopy = engine::Resources::loadTemplate(iconTemplate);
  if (!parent || !iconCopy) {
    engine::Log::error("The loot row has no " + std::string(parent ? "icon template \"" + iconTemplate + "\"" : "parent"));
    return;
  }
  for (loot::Loot* loot : loots) {
    engine::Object* made = iconCopy->instantiate(parent);
    made->localRotation = 0;
    made->localScale = {1, 1, 1};
    auto* icon = made->getComponent<LootIcon>();
    if (!icon) {
      engine::Log::error("The loot icon template \"" + iconTemplate + "\" has no LootIcon");
      made->destroy();
      continue;
    }
    icon->SetIcon(loot->Icon());
    icon->SetBackgroundColor(background(*loot));
    // Taken from entries_ and not from the loop, because a skipped loot adds no entry. The button
    // captures this row's address, so the row must stay in place while its icons can be pressed.
    const std::size_t index = entries_.size();
    if (engine::ui::Button* button = icon->Button()) button->AddListener([this, index] { Select(index); });
    entries_.push_back({icon, loot});
  }
}

void LootRow::Select(std::size_t index) {
  // A bad index or a vanished icon or loot leaves the earlier selection standing.
  if (index >= entries_.size() || !entries_[index].icon || !entries_[index].loot) return;
  // Hiding comes before showing, so pressing the selected icon again leaves its outline on.
  if (LootIcon* previous = CurrentLootIcon()) previous->HideOutline();
  current_ = index;
  LootIcon& icon = *entries_[index].icon;
  loot::Loot& loot = *entries_[index].loot;
  icon.DisplayOutline();
  if (details) details->DisplayDescription(icon, loot, false);
  if (onSelect) onSelect(loot);
}

LootIcon* LootRow::IconAt(std::size_t index) const { return index < entries_.size() ? entries_[index].icon.get() : nullptr; }

loot::Loot* LootRow::LootAt(std::size_t index) const {
  return index < entries_.size() ? entries_[index].loot.get() : nullptr;
}

LootIcon* LootRow::CurrentLootIcon() const { return current_ ? IconAt(*current_) : nullptr; }

loot::Loot* LootRow::CurrentLoot() const { return current_ ? LootAt(*current_) : nullptr; }

}  // namespace interface
