#pragma once
#include <set>
#include <string>

#include "app/AimedTouches.h"
#include "app/BotStyle.h"
#include "app/PotionTouches.h"
#include "engine/objects/Object.h"

namespace world {
class GridWorld;
class Square;
}

namespace app {

// Plays as a person would, through the same touches: drinks a healing potion from the item
// screen when his health runs low, shoots a monster in reach of an aimed
// action when a button offers one, strikes a monster beside the hero, steps
// onto loot beside him, and otherwise walks him up towards the top row along the shortest way
// over free squares; on a locked stage whose top row he reached it walks him to a chest instead.
// When that gets him no further, it touches what stands beside him (a chest may open) and then
// passes his turn. A touch nothing answered is not made again until
// something answers; when none of these is left, it tries every way, up first, before it
// gives up. He presses the take tray once for each loot he stands on; on a question screen he takes the better loot, uses runes, and forces a door only
// past a monster.
class SensibleTouches : public BotStyle {
 public:
  // Taps the take tray for a loot under the hero he has not tried to take yet.
  bool pressButton() override;
  std::string touch(world::InGameEntity& hero) override;
  void heard(bool answered) override;
  bool touchScreen() override { return potion_.touchScreen(); }
  // Takes a loot worth more than his own, lets a rune raise the loot the screen chose, and
  // forces a door only past a monster.
  bool answerScreen(interface::Menu<void>& screen) override;

 private:
  // The square to touch for the hero's next action; none when no move gets him on.
  world::Square* choose(const world::InGameEntity& hero);
  bool untried(const world::InGameEntity& hero, const world::Square* square) const;
  // An element beside the hero not touched yet; none when there is none.
  world::Square* untriedElementBeside(const world::InGameEntity& hero) const;
  // Touches within the hero's square the first way not tried yet, up first.
  std::string tryAnotherWay(const world::InGameEntity& hero);

  std::set<std::string> unanswered_;  // ways touched since something last answered
  std::set<engine::InstanceId> lootsSteppedOnto_;  // a loot he left lying is not sought again
  std::set<engine::InstanceId> lootsOffered_;      // loots under him whose take he pressed
  bool trayUnfolded_ = false;                       // he unfolded the take tray to press in it
  std::string lastWay_;
  engine::Handle<world::GridWorld> keptOn_;  // the board whose top row he last stood on
  AimedTouches aim_;
  PotionTouches potion_;
};

}  // namespace app
