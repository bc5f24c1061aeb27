#include "interface/heroes/CollectionController.h"

#include "engine/input/Input.h"
#include "engine/objects/Template.h"
#include "engine/platform/AdsService.h"
#include "engine/ui/Button.h"
#include "interface/MenuManager.h"
#include "interface/heroes/HeroFigure.h"
#include "interface/loading/SceneLoaderHelper.h"
#include "services/AchievementsHelper.h"
#include "services/AnalyticsHelper.h"
#include "services/GamesServiceIds.h"
#include "services/SoundManager.h"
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
  if (auto* button = backButton.get() ? backButton.get()->getComponent<engine::ui::Button>() : nullptr)
    button->AddListener([this] { Home(); });
  MarkFigures();
}

void CollectionController::onDestroy() {
  if (instance == this) instance = nullptr;
}

std::vector<HeroFigure*> CollectionController::Figures() const {
  std::vector<HeroFigure*> figures;
  for (const auto& ref : heroes)
    if (auto* figure = ref.get() ? ref.get()->getComponent<HeroFigure>() : nullptr) figures.push_back(figure);
  return figures;
}

void CollectionController::MarkFigures() {
  const std::string current = services::SaveHelper::CurrentHeroId();
  for (HeroFigure* figure : Figures()) {
    const bool playable = isPlayable(*figure);
    figure->SetUnlocked(playable);
    figure->SetSelected(false);
    if (playable && figure->HeroId() == current) OnHeroSelected(figure);
  }
}

void CollectionController::onEnable() {
  selection_ = {HeroFigure::OnSelect, [this](HeroFigure* figure) { OnHeroSelected(figure); }};
}

void CollectionController::onDisable() { selection_.reset(); }

void CollectionController::start() {
  services::AnalyticsHelper::ScreenVisit(kScreenName);
  engine::AdsService::current().hideBanner();
  if (music && services::SoundManager::instance) services::SoundManager::instance->PlayMusic(music.clip, false);
}

void CollectionController::update() {
  if (engine::Input::backPressed() && !BackKeyIsForScreens()) Home();
}

bool CollectionController::BackKeyIsForScreens() {
  const MenuManager* menus = MenuManager::instance;
  return menus && menus->TookBackKey();
}

void CollectionController::OnHeroSelected(HeroFigure* figure) {
  if (!figure) return;
  if (HeroFigure* previous = heroFigureSelected.get()) previous->SetSelected(false);
  figure->SetSelected(true);
  heroFigureSelected = figure;
  const std::string heroId = figure->HeroId();
  if (heroId != services::SaveHelper::CurrentHeroId())
    services::AchievementsHelper::UnlockAchievement(services::GamesServiceIds::achievement_another_hero);
  // Written even when he was already current: each visit of the collection writes it once.
  services::SaveHelper::SetCurrentHeroId(heroId);
}

void CollectionController::Home() {
  if (isLoading) return;
  isLoading = true;
  if (auto* sound = services::SoundManager::instance) sound->PlayGameSound("Back");
  SceneLoaderHelper::LoadAndActivate(*this, "Home");
  if (engine::Object* panel = loadingHomePanel.get()) panel->setActive(true);
}

}  // namespace interface
