/*
 * Turns the stage number into a countdown to the next boss, written once on awake if a game
 * exists.
 */
#include "interface/hud/BossDistanceRichText.h"

#include "interface/hud/OwnText.h"
#include "turn/GameController.h"

namespace interface {

std::string BossDistanceRichText::Text(int stageNumber, int stagesBeforeBoss) {
  if (stagesBeforeBoss <= 0) return "";
  // With a boss every 5 stages, stage 3 gives 2 and reads "1", stage 4 gives 1 and reads "Boss!",
  // and stage 5 starts over with 5 and reads "4".
  const int distance = stagesBeforeBoss - stageNumber % stagesBeforeBoss;
  return distance == 1 ? "Boss!" : std::to_string(distance - 1);
}

void BossDistanceRichText::awake() {
  turn::GameController* game = turn::GameController::instance();
  if (game) SetOwnText(*this, Text(game->StageNumber(), game->StagesNumberBeforeBoss()));
}

}  // namespace interface
