/*
 * Decides whether the hero takes a loot at once, is offered a choice, throws something to make
 * room or is told that his inventory is full. The paths share AcceptingCarrier, which asks the
 * collector before it looks for a carrier. Taking is not done here: Take fires "PickUpLoot" on the
 * hero, and his LootCollector answers it by moving the loot. The screen callbacks may be unset, so
 * each is tested before it is called.
 */
#include "loot/HeroLootChoice.h"

#include "engine/objects/Object.h"
#include "engine/base/TextCase.h"
#include "loot/Loot.h"
#include "loot/LootCarrierHelper.h"
#include "loot/LootCollector.h"
#include "loot/LootHelper.h"
#include "loot/LootNotEquippable.h"
#include "loot/LootScreens.h"
#include "loot/Rune.h"
#include "loot/Upgradable.h"
#include "loot/carriers/LootCarrier.h"
#include "services/Lang.h"
#include "turn/TurnContext.h"
#include "turn/characters/HeroLootHooks.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace loot {

namespace {

// Shared by adding and removing, so a refresh clears the buttons made here by their tag.
constexpr const char* kTakeButtonTag = "DisplayLootChoiceBtn";

// The hero's carrier for a loot his collector accepts; null when either is missing.
LootCarrier* AcceptingCarrier(world::InGameEntity& hero, const Loot* loot) {
  auto* collector = hero.object()->getComponent<LootCollector>();
  if (!loot || !collector || !collector->IsPickable(loot)) return nullptr;
  // For a rune this is the item carrier, since the helper maps that kind.
  return LootCarrierHelper::LootCarrierByType(hero.object(), loot->Type());
}

void Take(world::InGameEntity& hero, engine::Object& lootObject) {
  hero.FireEvent("PickUpLoot", world::EventArgs(&lootObject));
}

// Throws what the hero carries that keeps him from carrying loots of this kind; how many.
int ThrowBlockers(world::InGameEntity& hero, const std::string& kind) {
  // The kind must come in lower case: a blocker typed "Weapon" matches the kind "weapon".
  int thrown = 0;
  for (Loot* held : LootHelper::Loots(&hero)) {
    auto* blocker = held->getComponent<LootNotEquippable>();
    if (!blocker || engine::lowerCaseAscii(blocker->Type()) != kind) continue;
    // The carrier's own type: "OffHandItem", not a capitalised kind.
    LootCarrier* carrier = LootCarrierHelper::LootCarrierByType(hero.object(), held->Type());
    // A held loot without a carrier is neither thrown nor counted, as the caller takes the new
    // loot on the strength of this count.
    if (!carrier) continue;
    hero.FireEvent("Throw" + carrier->LootType(), world::EventArgs(held));
    ++thrown;
  }
  return thrown;
}

void SayInventoryIsFull(const std::string& kind) {
  // The menu opens before the popup. A rune opens neither menu, though it shares the inventory
  // advice with items below.
  if (kind == "spell" && LootScreens::ShowSpellMenu) LootScreens::ShowSpellMenu();
  if (kind == "item" && LootScreens::ShowItemMenu) LootScreens::ShowItemMenu();
  if (!LootScreens::ShowPopup) return;
  using services::Lang;
  const bool inventory = kind == "item" || kind == "rune";
  // Items and runes get a fixed sentence; another kind has its translated name put into the text.
  const std::string advice =
      inventory ? Lang::Str("throw_item_from_inventory_first") : Lang::Str("throw_item_first", {Lang::Str(kind)});
  LootScreens::ShowPopup(Lang::Str("full_inventory") + "\n" + advice);
}

void AddLootChoiceAction(Loot& loot) {
  auto* upgradable = loot.getComponent<Upgradable>();
  TakeAction action;
  action.tag = kTakeButtonTag;
  action.eventId = "DisplayLootChoice";
  action.loot = loot.object();
  action.icon = loot.Icon();
  // An upgradable loot at level 3 reads "Lvl. 3"; one that cannot be upgraded shows no text.
  action.text = upgradable ? "Lvl. " + std::to_string(upgradable->CurrentLevel()) : "";
  // Colour parts run from 0 to 1, so 51 of 255 becomes 0.2.
  action.iconColor = {41 / 255.0f, 36 / 255.0f, 51 / 255.0f, 1};
  action.actionIcon = "HandTake";
  if (LootScreens::AddTakeAction) LootScreens::AddTakeAction(action);
  if (!loot.getComponent<Rune>()) turn::TurnContext::instance().DisplayTutorial("PickUpLoot");
}

}  // namespace

void HeroLootChoice::OnLoot(world::InGameEntity& hero, engine::Object& lootObject) {
  LootCarrier* carrier = AcceptingCarrier(hero, LootOf(&lootObject));
  // With a full carrier nothing happens here and the loot stays where it lies.
  if (carrier && carrier->CanPickLoot()) Take(hero, lootObject);
}

void HeroLootChoice::DisplayLootChoice(world::InGameEntity& hero, engine::Object& lootObject) {
  Loot* loot = LootOf(&lootObject);
  LootCarrier* carrier = AcceptingCarrier(hero, loot);
  // A carrier also proves that the loot is not null, which the code below relies on.
  if (!carrier) return;
  // A carrier with one place compares the held loot with the new one. If the choice screen returns
  // true, nothing is taken here; with empty hands there is nothing to compare and the loot is
  // taken directly.
  if (carrier->LootsNumberMax() == 1) {
    const auto held = carrier->Loots();
    // With no screen to choose on, the hero takes the new loot (the old one is swapped out).
    const bool asked = !held.empty() && LootScreens::ShowLootChoice && LootScreens::ShowLootChoice(*held.front(), *loot);
    if (!asked) Take(hero, lootObject);
    return;
  }
  if (carrier->CanPickLoot()) {
    Take(hero, lootObject);
    return;
  }
  // The carrier is full, so blockers of this kind are thrown first; the message comes when none
  // was thrown.
  if (ThrowBlockers(hero, loot->Type()) > 0)
    Take(hero, lootObject);
  else
    SayInventoryIsFull(loot->Type());
}

void HeroLootChoice::UpdateLootChoiceSpecialAction(world::InGameEntity& hero) {
  // Runs before the squares are looked at, so buttons of loots the hero has walked away from go
  // even when nothing lies under him now.
  if (LootScreens::RemoveTakeActions) LootScreens::RemoveTakeActions(kTakeButtonTag);
  for (world::Square* square : hero.CurrentSquares()) {
    Loot* loot = LootOn(*square);
    // Whether the collector accepts the loot is tested when the button is pressed, in
    // DisplayLootChoice.
    if (loot) AddLootChoiceAction(*loot);
  }
}

void HeroLootChoice::Install() {
  turn::HeroLootHooks::OnLoot = &HeroLootChoice::OnLoot;
  turn::HeroLootHooks::DisplayLootChoice = &HeroLootChoice::DisplayLootChoice;
  turn::HeroLootHooks::UpdateLootChoiceSpecialAction = &HeroLootChoice::UpdateLootChoiceSpecialAction;
}

}  // namespace loot
