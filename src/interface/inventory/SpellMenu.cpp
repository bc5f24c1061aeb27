/*
 * Supplies the spell screen's side of LootListMenu: mana decides each icon's background and
 * whether the cast button is on.
 */
#include "interface/inventory/SpellMenu.h"

#include "interface/LootDetails.h"
#include "interface/inventory/HeroInventory.h"
#include "loot/Spell.h"
#include "loot/carriers/LootCarrier.h"
#include "world/board/InGameEntity.h"

namespace interface {

bool SpellMenu::Affordable(const loot::Loot& spell, int mana) {
  const auto* cost = dynamic_cast<const loot::Spell*>(&spell);
  // A cost of 3 is covered by 3 mana but not by 2; a loot that is not a Spell has no cost to
  // cover.
  return !cost || mana >= cost->ManaCost();
}

void SpellMenu::Fill() {
  const int mana = HeroInventory::Mana();  // once, for every icon
  FillFrom("Spell", "your_spells",
           [mana](const loot::Loot& spell) {
             return Affordable(spell, mana) ? LootDetails::kSpellBackground : kUnaffordableBackground;
           },
           false);
}

// Runs on every selection and reads the mana afresh, so the button follows the current amount.
void SpellMenu::OnSelected(loot::Loot& spell) { Enable(okButton, Affordable(spell, HeroInventory::Mana())); }

void SpellMenu::Use(loot::Loot& spell) {
  world::InGameEntity* hero = HeroInventory::Hero();
  // The point is spent only when the event is answered.
  if (hero && hero->FireEvent("CastSpell", world::EventArgs(static_cast<engine::Component*>(&spell))))
    HeroInventory::SpendAction();
}

void SpellMenu::Throw(loot::Loot& spell) {
  world::EventArgs args(&spell);
  if (loot::LootCarrier* carrier = HeroInventory::Carrier("Spell")) carrier->OnEvent("ThrowSpell", &args);
}

}  // namespace interface
