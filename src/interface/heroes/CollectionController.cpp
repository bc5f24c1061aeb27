/*
 * Keeps the marked figure and the saved hero id in step. Awake marks the figures from the save,
 * and the current hero's figure passes through the same OnHeroSelected as a player's choice. Later
 * choices arrive by HeroFigure::OnSelect, heard only between onEnable and onDisable.
 */
#include "interface/heroes/CollectionController.h"

#include "engine/objects/Template.h"
#include "engine/ui/Button.h"
#include "interface/CollectionScene.h"
#include "interface/WidgetRefs.h"
#include "interface/heroes/HeroFigure.h"
#include "services/AchievementsHelper.h"
#include "services/GamesServiceIds.h"
#include "services/UnlockableCondition.h"
#include "services/save/SaveHelper.h"

namespace interface {

namespace {

// A hero is playable only when his template carries a condition, and it holds.
bool isPlayable(const HeroFigure& figure) {
  auto prefab = figure.HeroPrefab();
  auto condition = prefab ? services::UnlockableCondition::Of(*prefab) : nullptr;
  return condition && condition->IsUnlocked();
}

}  // namespace

void CollectionController::awake() {
  instance = this;
  if (auto* button = componentOf<engine::ui::Button>(backButton)) button->AddListener([this] { Home(); });
  MarkFigures();
}

void CollectionController::onDestroy() {
  // Another controller may have taken over the pointer already; only its present owner clears it.
  if (instance == this) instance = nullptr;
}

// References without a HeroFigure are left out, so an index here need not match one in heroes.
std::vector<HeroFigure*> CollectionController::Figures() const {
  std::vector<HeroFigure*> figures;
  for (const auto& ref : heroes)
    if (auto* figure = componentOf<HeroFigure>(ref)) figures.push_back(figure);
  return figures;
}

void CollectionController::MarkFigures() {
  const std::string current = services::SaveHelper::CurrentHeroId();
  for (HeroFigure* figure : Figures()) {
    const bool playable = isPlayable(*figure);
    figure->SetUnlocked(playable);
    figure->SetSelected(false);
    // Runs after the mark was cleared, so the current figure ends up marked. If the saved hero is
    // not playable, no figure is selected and the save stays as it is.
    if (playable && figure->HeroId() == current) OnHeroSelected(figure);
  }
}

void CollectionController::onEnable() {
  // The handler captures this; holding the connection lets onDisable end it.
  selection_ = {HeroFigure::OnSelect, [this](HeroFigure* figure) { OnHeroSelected(figure); }};
}

void CollectionController::onDisable() { selection_.reset(); }

void CollectionController::start() { EnterCollection(kScreenName, music); }

void CollectionController::update() {
  if (BackKeyLeavesCollection()) Home();
}

void CollectionController::OnHeroSelected(HeroFigure* figure) {
  if (!figure) return;
  // Unmark before marking: when the same figure is chosen again, the other order would leave it
  // without its mark.
  if (HeroFigure* previous = heroFigureSelected.get()) previous->SetSelected(false);
  figure->SetSelected(true);
  heroFigureSelected = figure;
  const std::string heroId = figure->HeroId();
  // Compared before the save below, which would make both ids equal. The call from MarkFigures
  // passes the saved hero, so opening the collection unlocks nothing.
  if (heroId != services::SaveHelper::CurrentHeroId())
    services::AchievementsHelper::UnlockAchievement(services::GamesServiceIds::achievement_another_hero);
  // Written even when he was already current: each visit of the collection writes it once.
  services::SaveHelper::SetCurrentHeroId(heroId);
}

void CollectionController::Home() { LeaveCollectionForHome(*this, isLoading, loadingHomePanel); }

}  // namespace interface
