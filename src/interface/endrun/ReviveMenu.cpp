/*
 * Runs one revive offer from Show to its outcome. The diamonds, refusal and video paths share
 * settled_: the first to set it wins and the others then return early. The diamonds path pays,
 * closes and revives in one call, while the video path calls ClaimByVideo first and VideoWatched
 * later. Both end in Revive, which hands over to the GameController and then raises OnRevive.
 */
#include "interface/endrun/ReviveMenu.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "interface/ScreenSound.h"
#include "interface/WidgetRefs.h"
#include "services/AnalyticsHelper.h"
#include "services/save/SaveHelper.h"
#include "turn/GameController.h"
#include "world/GameData.h"
#include "world/board/InGameEntity.h"
#include "world/RunSeed.h"
#include "world/registry/AnimatedPrefabManager.h"

namespace interface {

void ReviveMenu::awake() {
  Menu<ReviveMenu>::awake();
  if (auto* button = componentOf<engine::ui::Button>(diamondsButton)) button->AddListener([this] { DiamondsClicked(); });
  if (auto* button = componentOf<engine::ui::Button>(refuseButton)) button->AddListener([this] { CloseClicked(); });
}

void ReviveMenu::Show(const world::EntitySimpleStruct& killer) {
  Open();
  if (!instance) return;
  instance->entitySimpleStruct = killer;
  // A finished offer leaves settled_ true and a withdrawn one leaves diamondsOffered_ false;
  // without this reset a reused menu would ignore its buttons.
  instance->settled_ = false;
  instance->diamondsOffered_ = true;
  // A balance equal to the cost is enough: 20 enables the button, 19 disables it.
  instance->SetDiamondsButtonEnabled(services::SaveHelper::Diamonds() >= REVIVE_COST);
}

void ReviveMenu::SetDiamondsButtonEnabled(bool enabled) {
  if (auto* button = componentOf<engine::ui::Button>(diamondsButton)) button->interactable = enabled;
}

void ReviveMenu::DiamondsClicked() {
  // The balance is read again here, as it may have changed since Show set the button.
  if (settled_ || !diamondsOffered_ || services::SaveHelper::Diamonds() < REVIVE_COST) return;
  settled_ = true;
  SendEvent("revive", "diamonds");
  // Paid before the hero is back: a save that fails afterwards cannot leave him revived for free.
  services::SaveHelper::PayDiamonds(REVIVE_COST);
  Close();
  Revive();
}

void ReviveMenu::WithdrawDiamonds() {
  // settled_ stays false, so the player can still refuse if the video earns nothing.
  diamondsOffered_ = false;
  SetDiamondsButtonEnabled(false);
}

bool ReviveMenu::ClaimByVideo() {
  if (settled_) return false;
  settled_ = true;
  return true;
}

void ReviveMenu::VideoWatched() {
  SendEvent("revive", "videoWatched");
  Revive();
}

void ReviveMenu::CloseClicked() {
  // This also stops a refusal while a claimed video's reward is still waiting, so one offer cannot
  // both refuse and revive.
  if (settled_) return;
  settled_ = true;
  SendEvent("reviveDeathClicked", "");
  PlayScreenSound(closeSound);
  Close();
  if (auto* controller = turn::GameController::instance()) controller->RefuseRevive();
  else world::GameData::reviveMenuIsOpen = false;
}

// Checks no offer state itself: its callers rely on the offer being settled first. Without a hero,
// OnRevive is not raised.
void ReviveMenu::Revive() {
  auto* controller = turn::GameController::instance();
  world::InGameEntity* hero = controller ? controller->Hero() : nullptr;
  if (!hero) {
    engine::Log::error("ReviveMenu: there is no hero to revive");
    world::GameData::reviveMenuIsOpen = false;
    return;
  }
  controller->AcceptRevive();
  // Played once he shows again, attached to him.
  if (auto* animations = world::AnimatedPrefabManager::instance; animations && !reviveAnimation.empty())
    animations->PlayAnimation(reviveAnimation, hero->object()->worldPosition(), hero->object(), false);
  OnRevive.raise();
}

// An empty type selects the refusal parameters. A missing seed or controller does not stop the
// event: it goes out with an empty hero id or stage 0.
void ReviveMenu::SendEvent(const std::string& eventId, const std::string& type) const {
  const auto* seed = world::RunSeed::instance();
  const std::string heroId = seed ? seed->HeroId() : "";
  auto* controller = turn::GameController::instance();
  const int stage = controller ? controller->StageNumber() : 0;
  services::AnalyticsHelper::SendEvent(
      eventId, type.empty() ? services::AnalyticsHelper::ReviveDeathClicked(heroId, stage)
                            : services::AnalyticsHelper::Revive(type, heroId, stage));
}

}  // namespace interface
