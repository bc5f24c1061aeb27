/*
 * Connects hooks called from the loot and health code to the interface's singletons. The lambdas
 * look up `instance` when they are called, not when they are installed, so launchGame can install
 * them before it requests a scene, and a call that finds no such component does nothing. Take
 * actions and colours are converted on the way to the types the interface uses.
 */
#include "interface/HudHooks.h"

#include "interface/GameUIManager.h"
#include "interface/SpecialActionManager.h"
#include "interface/TextInGameManager.h"
#include "interface/endrun/EndGameHandOver.h"
#include "interface/inventory/InventoryHooks.h"
#include "interface/hud/Banner.h"
#include "interface/decisions/DecisionScreens.h"
#include "loot/LootScreens.h"
#include "world/health/HealthHooks.h"

namespace interface {

namespace {

SpecialAction FromTakeAction(const loot::TakeAction& take) {
  SpecialAction action;
  action.type = take.type;
  action.tagId = take.tag;
  action.eventId = take.eventId;
  // A button of the second tray names no loot and passes no argument.
  if (engine::Object* loot = take.loot.get()) action.parameters = std::make_shared<world::EventArgs>(loot);
  action.icon = take.icon;
  action.iconColor = take.iconColor;
  // Copied only when given; otherwise the action keeps the default icon of SpecialAction, just as
  // its parameters stay at their default without loot.
  if (!take.actionIcon.empty()) action.actionIcon = take.actionIcon;
  action.text = take.text;
  return action;
}

// Scales each channel by 255: 255 becomes 1 and 51 becomes 0.2.
engine::Color FromRgba(world::Rgba32 colour) {
  return {colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, colour.a / 255.0f};
}

}  // namespace

void installHudHooks() {
  installInventoryHooks();
  installEndGameHooks();
  world::HealthHooks::instance().showFloatingText = [](const std::string& text, engine::Vec3 position,
                                                       world::Rgba32 colour, float scale) {
    if (auto* texts = TextInGameManager::instance) texts->DisplayMessage(text, position, FromRgba(colour), scale);
  };
  loot::LootScreens::DisplayBanner = [](const std::string& title, const std::string& description) {
    if (auto* banner = Banner::instance) banner->Display(title, description);
  };
  loot::LootScreens::AddTakeAction = [](const loot::TakeAction& take) {
    if (auto* tray = SpecialActionManager1::instance) tray->Add(FromTakeAction(take));
  };
  loot::LootScreens::RemoveTakeActions = [](const std::string& tag) {
    if (auto* tray = SpecialActionManager1::instance) tray->RemoveByTag(tag);
  };
  // Both trays take the same converted action; only the manager differs, so a tag is removed from
  // the tray it was added to.
  loot::LootScreens::AddSecondTrayAction = [](const loot::TakeAction& take) {
    if (auto* tray = SpecialActionManager2::instance) tray->Add(FromTakeAction(take));
  };
  loot::LootScreens::RemoveSecondTrayAction = [](const std::string& tag) {
    if (auto* tray = SpecialActionManager2::instance) tray->RemoveByTag(tag);
  };
  loot::LootScreens::DisplaySquareSelector = [](const std::string& text, const std::vector<world::Square*>& squares) {
    if (auto* hud = GameUIManager::instance) hud->DisplaySquareSelector(text, squares);
  };
  installDecisionHooks();
}

}  // namespace interface
