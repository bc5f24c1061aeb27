/*
 * Turns choices into queued taps at the pixel where the target is drawn, so the bot goes through
 * the engine's input as a finger would. The button helpers all end in tapButton, and a false from
 * them means that no tap was queued. tapBoard taps without such a check and then works out from
 * world coordinates which way the hero is asked to act.
 */
#include "app/BotStyle.h"

#include "engine/drawing/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/Physics2D.h"
#include "engine/ui/UiHarness.h"
#include "engine/time/Random.h"
#include "engine/ui/Button.h"
#include "interface/GameUIManager.h"
#include "interface/Menu.h"
#include "interface/decisions/DoorPopupMenu.h"
#include "interface/decisions/LootChoiceMenu.h"
#include "interface/decisions/RuneUpgradeMenu.h"
#include "turn/TouchAction.h"
#include "world/board/InGameEntity.h"

namespace app {

std::string tapBoard(const world::InGameEntity& hero, engine::Vec3 target) {
  engine::Input::tap(engine::Camera::mainView().worldToScreen({target.x, target.y}));
  // Only the front hit decides, so a NoClickZone behind another collider does not blank the
  // answer. The tap is already queued either way.
  const auto hits = engine::Physics2D::overlapPoint({target.x, target.y});
  if (!hits.empty() && hits.front()->object()->tag == "NoClickZone") return "";
  // The way is judged from the offset to the hero: a target at (3, 5) with the hero at (3, 4)
  // gives (0, 1).
  const engine::Vec3 from = hero.object()->worldPosition();
  return turn::TouchAction(target.x - from.x, target.y - from.y);
}

bool tapButton(engine::Object* button) {
  const auto pixel = button && button->activeInHierarchy() ? engine::ui::UiHarness::centerOf(*button) : std::nullopt;
  if (!pixel) return false;
  engine::Input::tap(*pixel);
  return true;
}

bool tapPassButton() {
  auto* hud = interface::GameUIManager::instance;
  return tapButton(hud ? hud->passButton.get() : nullptr);
}

// The test comes first, so a screen that asks nothing costs no draw from the seeded source.
bool BotStyle::answerScreen(interface::Menu<void>& screen) { return asksAQuestion(screen) && tapAnyButton(screen); }

bool asksAQuestion(const interface::Menu<void>& screen) {
  return dynamic_cast<const interface::LootChoiceMenu*>(&screen) ||
         dynamic_cast<const interface::RuneUpgradeMenu*>(&screen) ||
         dynamic_cast<const interface::DoorPopupMenu*>(&screen);
}

bool tapAnyButton(const interface::Menu<void>& screen) {
  std::vector<engine::Object*> shown;
  for (auto* button : screen.object()->getComponentsInChildren<engine::ui::Button>())
    if (button->interactable && button->object()->activeInHierarchy()) shown.push_back(button->object());
  if (shown.empty()) return false;
  // The upper bound has to be exclusive, as the draw is used directly as an index.
  return tapButton(shown[engine::Random::shared().range(0, static_cast<int>(shown.size()))]);
}

bool tapScreenButton(const interface::Menu<void>& screen, const std::string& path) {
  return tapButton(screen.object()->findByPath(path));
}

}  // namespace app
