/*
 * Sets the held loot beside the offered one and waits for a choice. Fill marks the hero as
 * animated, which holds the turn; taking and keeping both leave through Hide, which clears the
 * mark and closes. Taking does not move the loot here: it fires an event on the hero with the
 * offered object.
 */
#include "interface/decisions/LootChoiceMenu.h"

#include "engine/objects/Object.h"
#include "engine/ui/AspectBand.h"
#include "engine/ui/LayoutGroup.h"
#include "interface/LootDetails.h"
#include "interface/WidgetRefs.h"
#include "interface/decisions/DecisionSupport.h"
#include "loot/Loot.h"
#include "world/board/InGameEntity.h"

namespace interface {

void LootChoiceMenu::awake() {
  Menu<LootChoiceMenu>::awake();
  // Noted before FitRowToScreen overwrites the padding. Read later, it could be the 5 or 12 set
  // for a tall screen instead of the template's own margin.
  if (auto* row = componentOf<engine::ui::LayoutGroup>(horizontalLayoutGroup)) authoredMargin_ = row->paddingLeft;
  decisions::onPress(*object(), "Menu/Take", [this] { SelectItem(); });
  decisions::onPress(*object(), "Menu/Keep", [this] { Keep(); });
}

bool LootChoiceMenu::Show(loot::Loot& current, loot::Loot& offered) {
  Open();
  if (!instance || !IsOpen()) return false;
  instance->Fill(current, offered);
  return true;
}

void LootChoiceMenu::Fill(loot::Loot& current, loot::Loot& offered) {
  newLoot = offered.object();
  currentLoot_ = &current;
  // The turn waits for the answer; closing lets it go on.
  if (world::InGameEntity* hero = decisions::hero()) hero->SetIsAnimated(true);
  if (auto* left = componentOf<LootDetails>(currentLootDetails)) left->DisplayDescription(current);
  if (auto* right = componentOf<LootDetails>(newLootDetails)) right->DisplayDescription(offered);
  FitRowToScreen();
}

// With an authored margin of 30, a 19:9 screen gets 5, an 18:9 screen 12 and any other band keeps
// 30.
int LootChoiceMenu::RowMarginFor(engine::ui::AspectBand band, int authored) {
  switch (band) {
    case engine::ui::AspectBand::Tall19By9: return 5;
    case engine::ui::AspectBand::Tall18By9: return 12;
    default: return authored;
  }
}

// Starts from the authored margin at each fill, so a change of aspect band between two openings is
// followed in both directions.
void LootChoiceMenu::FitRowToScreen() {
  if (auto* row = componentOf<engine::ui::LayoutGroup>(horizontalLayoutGroup))
    row->paddingLeft = RowMarginFor(engine::ui::currentAspectBand(), authoredMargin_);
}

void LootChoiceMenu::SelectItem() {
  // A second press while it closes changes nothing.
  if (!IsOpen()) return;
  world::InGameEntity* hero = decisions::hero();
  // If the hero or the offered loot is gone by now, no event is fired but the screen still closes.
  // The event goes out before Hide, while the hero still counts as animated.
  if (engine::Object* offered = newLoot.get(); hero && offered) hero->FireEvent("PickUpLoot", world::EventArgs(offered));
  Hide();
}

void LootChoiceMenu::Keep() {
  if (!IsOpen()) return;
  decisions::playOnce(keepSound);
  Hide();
}

void LootChoiceMenu::Hide() {
  // Must happen on each way out; a Close without it would leave the hero marked as animated and
  // the turn waiting.
  if (world::InGameEntity* hero = decisions::hero()) hero->SetIsAnimated(false);
  Close();
}

}  // namespace interface
