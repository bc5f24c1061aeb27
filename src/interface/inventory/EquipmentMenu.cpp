/*
 * Runs the equipment screen, which shows what the hero carries in one slot per loot type. Show
 * opens the menu and refills it: FillSlots takes the hero's carriers, clears the old selection and
 * matches each slot to a carrier by loot type. Filled slots select their loot when clicked, and
 * empty ones explain what is missing. The carriers and the selected slot are held by handles,
 * which the code checks before use.
 */
#include "interface/inventory/EquipmentMenu.h"

#include "engine/base/TextCase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "interface/GameUIManager.h"
#include "interface/LootDetails.h"
#include "interface/LootIcon.h"
#include "interface/ScreenSound.h"
#include "interface/SimplePopupMenu.h"
#include "interface/WidgetRefs.h"
#include "interface/inventory/HeroInventory.h"
#include "loot/Loot.h"
#include "loot/Spell.h"
#include "loot/carriers/LootCarrier.h"
#include "services/Lang.h"

namespace interface {

namespace {
const char* const kSpellType = "Spell";
}

void EquipmentMenu::awake() {
  Menu<EquipmentMenu>::awake();
  if (auto* button = componentOf<engine::ui::Button>(spellsButton)) button->AddListener([this] { SpellsClicked(); });
  if (auto* button = componentOf<engine::ui::Button>(inventoryButton))
    button->AddListener([this] { InventoryClicked(); });
  if (auto* button = componentOf<engine::ui::Button>(closeButton)) button->AddListener([this] { CloseClicked(); });
}

void EquipmentMenu::Show() {
  Open();
  // Opening may not succeed, so the slots are filled only once the menu exists and is open.
  if (instance && IsOpen()) instance->FillSlots();
}

void EquipmentMenu::CloseClicked() {
  // A second click while the menu is closing would replay the sound and close it again.
  if (IsClosing()) return;
  PlayScreenSound(closeSound);
  Close();
}

void EquipmentMenu::InventoryClicked() {
  if (auto* hud = GameUIManager::instance) hud->ShowInventory();
}

void EquipmentMenu::SpellsClicked() {
  if (auto* hud = GameUIManager::instance) hud->ShowSpells();
}

void EquipmentMenu::FillSlots() {
  lootCarriers_.clear();
  for (loot::LootCarrier* carrier : HeroInventory::Carriers()) lootCarriers_.emplace_back(carrier);
  // Cleared before the slots are filled, since FillLootSlot selects the first loot it meets while
  // this is null. The order of lootIcons thus decides the initial selection.
  currentLootIcon_ = nullptr;
  show(lootDetails, false);
  ShowSpellCost(nullptr);
  for (const engine::ObjectRef& ref : lootIcons)
    if (auto* slot = componentOf<LootIcon>(ref)) FillSlot(*slot);
}

loot::LootCarrier* EquipmentMenu::CarrierFor(const std::string& lootType) const {
  for (const auto& carrier : lootCarriers_)
    if (carrier && carrier->LootType() == lootType) return carrier.get();
  return nullptr;
}

void EquipmentMenu::FillSlot(LootIcon& slot) {
  // Listeners from the previous opening must go first, or one click would run old and new ones
  // together.
  if (engine::ui::Button* button = slot.Button()) button->RemoveAllListeners();
  slot.Reinit();
  loot::LootCarrier* carrier = CarrierFor(slot.lootType);
  if (!carrier) return;  // nothing of the kind can be carried: an empty slot that does nothing
  const std::vector<loot::Loot*> loots = carrier->Loots();
  if (slot.lootType == kSpellType) FillSpellSlot(slot, loots);
  else FillLootSlot(slot, loots.empty() ? nullptr : loots.front());
}

void EquipmentMenu::FillSpellSlot(LootIcon& slot, const std::vector<loot::Loot*>& spells) {
  // No spell leaves an empty slot with the missing-loot popup and one spell fills the slot and
  // shows its cost. Two or more swap the slot for the button to the spells screen, and the cost
  // stays hidden as FillSlots left it.
  const bool many = spells.size() >= 2;
  slot.object()->setActive(!many);
  show(spellsButton, many);
  if (many) return;
  FillLootSlot(slot, spells.empty() ? nullptr : spells.front());
  ShowSpellCost(spells.empty() ? nullptr : spells.front());
}

void EquipmentMenu::FillLootSlot(LootIcon& slot, loot::Loot* first) {
  engine::ui::Button* button = slot.Button();
  // Copied so that the listener owns the text and does not depend on the slot.
  const std::string lootType = slot.lootType;
  if (!first) {
    if (button) button->AddListener([lootType] { MissingLoot(lootType); });
    return;
  }
  slot.SetIcon(first->Icon());
  OfferSelection(slot, *first);
  if (!currentLootIcon_) Select(slot, *first);
}

void EquipmentMenu::OfferSelection(LootIcon& slot, loot::Loot& loot) {
  engine::ui::Button* button = slot.Button();
  if (!button) return;
  // The click comes later, when the slot or the loot may be gone; handles let the listener notice
  // and do nothing.
  engine::Handle<LootIcon> icon = &slot;
  engine::Handle<loot::Loot> held = &loot;
  button->AddListener([this, icon, held] {
    if (icon && held) Select(*icon, *held);
  });
}

void EquipmentMenu::Select(LootIcon& slot, loot::Loot& loot) {
  // Hidden before the new outline is drawn, so choosing the same slot again leaves its outline on.
  if (LootIcon* previous = currentLootIcon_.get()) previous->HideOutline();
  currentLootIcon_ = &slot;
  slot.DisplayOutline();
  show(lootDetails, true);
  if (auto* details = componentOf<LootDetails>(lootDetails)) details->DisplayDescription(slot, loot, false);
}

void EquipmentMenu::ShowSpellCost(loot::Loot* spell) {
  // A null spell, or a loot that is not a spell, casts to null and hides both the cost and its
  // icon.
  auto* cost = dynamic_cast<loot::Spell*>(spell);
  if (auto* label = componentOf<engine::ui::Text>(manaCost)) label->text = cost ? std::to_string(cost->ManaCost()) : "";
  show(manaCost, cost != nullptr);
  show(manaIcon, cost != nullptr);
}

void EquipmentMenu::MissingLoot(const std::string& lootType) {
  // A click while a popup is open only closes it, so clicking an empty slot repeatedly toggles the
  // message.
  if (SimplePopupMenu::IsOpen()) {
    SimplePopupMenu::Hide();
    return;
  }
  const std::string kind = engine::lowerCaseAscii(lootType);
  using services::Lang;
  // The lowered type serves as the language key for the item's name: "Spell" becomes "spell" and
  // takes its own message, while other types are inserted into the general one.
  SimplePopupMenu::Show(kind == "spell" ? Lang::Str("empty_spells") : Lang::Str("you_dont_have_item", {Lang::Str(kind)}));
}

}  // namespace interface
