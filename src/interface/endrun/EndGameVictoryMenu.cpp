/*
 * Sums up a won run. Show opens the screen, Fill lays out the run without a killer and pays the
 * award chest, and VideoWatched pays the bonus.
 */
#include "interface/endrun/EndGameVictoryMenu.h"

#include "services/Lang.h"
#include "services/save/SaveHelper.h"
#include "turn/GameController.h"
#include "world/GameData.h"

namespace interface {

void EndGameVictoryMenu::Show() {
  Open();
  if (instance) instance->Fill();
}

void EndGameVictoryMenu::Fill() {
  FillRun(nullptr);
  auto* controller = turn::GameController::instance();
  const int picked = controller ? controller->DiamondsPicked() : 0;
  const int chest = world::GameData::diamondsInAwardChest;
  SetDiamondsText(services::Lang::Str("diamonds_sentence", {std::to_string(picked)}) + " +" +
                  services::Lang::Str("diamonds_found_in_boss_chest", {std::to_string(chest)}));
  // Only the chest is added, as the hand-over has already saved the picked diamonds. Each Fill
  // pays it, so Show belongs once to a win.
  services::SaveHelper::AddDiamonds(chest);
  OfferBonus(DrawBonus(2, 5), this);
}

void EndGameVictoryMenu::VideoWatched() { services::SaveHelper::AddDiamonds(videoWatchedValue); }

}  // namespace interface
