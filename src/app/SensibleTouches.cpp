#include "app/SensibleTouches.h"

#include <array>

#include "app/AimedTouches.h"
#include "app/RouteUp.h"
#include "world/board/GridWorld.h"
#include "interface/LootIcon.h"
#include "interface/SpecialActionButton.h"
#include "interface/SpecialActionManager.h"
#include "interface/decisions/DoorPopupMenu.h"
#include "interface/decisions/LootChoiceMenu.h"
#include "interface/decisions/RuneUpgradeMenu.h"
#include "loot/Loot.h"
#include "loot/LootHelper.h"
#include "turn/GameController.h"
#include "turn/TouchAction.h"
#include "turn/characters/Character.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace app {

namespace {

// What the list of touches not answered holds for a pass.
constexpr const char* kPass = "Pass";

std::array<world::Square*, 4> besideHero(const world::Square& square) {
  return {square.SquareAbove(), square.SquareLeft(), square.SquareRight(), square.SquareBelow()};
}

// The way a touch at the point asks the hero to act.
std::string wayTo(const world::InGameEntity& hero, engine::Vec3 target) {
  const engine::Vec3 from = hero.object()->worldPosition();
  return turn::TouchAction(target.x - from.x, target.y - from.y);
}

// Free squares, and those of monsters he will strike on his way: nothing else lets him on.
bool passable(const world::Square& square) {
  if (square.IsWalkable()) return true;
  const world::InGameEntity* element = square.Element();
  return isMonster(square.Character()) && (!element || element->IsWalkable());
}

// A chest he has not opened yet stands beside the square.
bool besideAChest(const world::Square& square) {
  for (const world::Square* beside : besideHero(square)) {
    const world::InGameEntity* element = beside ? beside->Element() : nullptr;
    if (element && !element->IsWalkable() && element->Id().find("Chest") != std::string::npos) return true;
  }
  return false;
}

// The button a sensible player presses on a question screen; "" on any other screen.
std::string sensibleAnswer(const interface::Menu<void>& screen) {
  if (auto* choice = dynamic_cast<const interface::LootChoiceMenu*>(&screen)) {
    const engine::Object* offered = choice->NewLoot();
    const loot::Loot* better = offered ? offered->getComponent<loot::Loot>() : nullptr;
    const bool take = better && loot::LootHelper::LootValue(better) > loot::LootHelper::LootValue(choice->CurrentLoot());
    return take ? "Menu/Take" : "Menu/Keep";
  }
  if (auto* rune = dynamic_cast<const interface::RuneUpgradeMenu*>(&screen))
    return rune->CurrentLoot() ? "Menu/Upgrade" : "Menu/Keep";
  if (auto* door = dynamic_cast<const interface::DoorPopupMenu*>(&screen))
    return isMonster(door->Question().Blocker()) ? "Menu/Force" : "Menu/Stay";
  return "";
}

}  // namespace

bool SensibleTouches::pressButton() {
  auto* tray = interface::SpecialActionManager1::instance;
  auto* controller = turn::GameController::instance();
  world::InGameEntity* hero = controller ? controller->Hero() : nullptr;
  if (!tray || !hero) return false;
  if (trayUnfolded_) {
    trayUnfolded_ = false;
    const auto buttons = tray->Buttons();
    if (tray->Expanded() && !buttons.empty()) return tapButton(buttons.front()->object());
  }
  bool untaken = false;
  for (world::Square* square : hero->CurrentSquares())
    if (const world::InGameEntity* loot = square->Loot())
      untaken = lootsOffered_.insert(loot->object()->instanceId()).second || untaken;
  interface::LootIcon* icon = tray->Icon();
  if (!untaken || !icon || tray->Buttons().empty() || !tapButton(icon->object())) return false;
  trayUnfolded_ = tray->Buttons().size() > 1;
  return true;
}

bool SensibleTouches::answerScreen(interface::Menu<void>& screen) {
  const std::string answer = sensibleAnswer(screen);
  return !answer.empty() && tapScreenButton(screen, answer);
}

bool SensibleTouches::untried(const world::InGameEntity& hero, const world::Square* square) const {
  return square && !unanswered_.contains(wayTo(hero, square->object()->worldPosition()));
}

world::Square* SensibleTouches::choose(const world::InGameEntity& hero) {
  world::Square* here = hero.CurrentSquare();
  if (!here) return nullptr;
  for (world::Square* square : besideHero(*here))
    if (untried(hero, square) && isMonster(square->Character())) return square;
  for (world::Square* square : besideHero(*here)) {
    const world::InGameEntity* loot = square ? square->Loot() : nullptr;
    if (loot && square->IsWalkable() && untried(hero, square) &&
        lootsSteppedOnto_.insert(loot->object()->instanceId()).second)
      return square;
  }
  // Once he stood on the top row of a stage that keeps him (the last one keeps him for good),
  // he looks for a chest instead, until the stage lets him on.
  if (here->RowIndex() == 0) keptOn_ = here->Grid();
  const auto* controller = turn::GameController::instance();
  const bool kept = keptOn_.get() == here->Grid() && controller && controller->LevelLocked();
  world::Square* step = kept ? firstStepTo(*here, passable, besideAChest) : firstStepUp(*here, passable);
  return untried(hero, step) ? step : nullptr;
}

world::Square* SensibleTouches::untriedElementBeside(const world::InGameEntity& hero) const {
  const world::Square* here = hero.CurrentSquare();
  if (!here) return nullptr;
  for (world::Square* square : besideHero(*here))
    if (square && square->Element() && !square->IsWalkable() && untried(hero, square)) return square;
  return nullptr;
}

std::string SensibleTouches::tryAnotherWay(const world::InGameEntity& hero) {
  // Touched within his own square: the way is read from where the touch lies from him, and no
  // screen's zone is there.
  static const float offsets[][2] = {{0, 0.4f}, {-0.4f, 0}, {0.4f, 0}, {0, -0.4f}};
  engine::Vec3 target = hero.object()->worldPosition();
  for (const auto& o : offsets) {
    const engine::Vec3 point{target.x + o[0], target.y + o[1], target.z};
    if (unanswered_.contains(wayTo(hero, point))) continue;
    target = point;
    break;
  }
  lastWay_ = wayTo(hero, target);
  return tapBoard(hero, target);
}

std::string SensibleTouches::touch(world::InGameEntity& hero) {
  lastWay_.clear();
  if (potion_.touch(hero)) return "";
  if (aim_.touch(hero)) return "";
  world::Square* square = choose(hero);
  // With three ways already refused, the last one is tried only after a pass: he may be boxed
  // in until something beside him moves.
  const bool threeWaysRefused = unanswered_.size() >= 3 && !unanswered_.contains(kPass);
  if (!square && threeWaysRefused && tapPassButton()) {
    lastWay_ = kPass;
    return "";
  }
  if (!square) square = untriedElementBeside(hero);
  if (square) {
    const engine::Vec3 target = square->object()->worldPosition();
    lastWay_ = wayTo(hero, target);
    return tapBoard(hero, target);
  }
  if (!unanswered_.contains(kPass) && tapPassButton()) {
    lastWay_ = kPass;
    return "";
  }
  return tryAnotherWay(hero);
}

void SensibleTouches::heard(bool answered) {
  aim_.heard(answered);
  if (answered) unanswered_.clear();
  else if (!lastWay_.empty()) unanswered_.insert(lastWay_);
}

}  // namespace app
