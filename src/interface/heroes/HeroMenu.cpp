/*
 * Fills the hero screen from a figure and the saved records, then closes it in one of two ways.
 * The buttons go through CloseMenu, which starts the animation and calls Close after a fixed wait;
 * the back key calls Close at once. closing_ is true from the button press until the next Init,
 * and keeps a second close from starting.
 */
#include "interface/heroes/HeroMenu.h"

#include "engine/drawing/Animator.h"
#include "engine/objects/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interface/ScreenSound.h"
#include "interface/WidgetRefs.h"
#include "interface/heroes/HeroFigure.h"
#include "services/Lang.h"
#include "services/save/DefeatedBossSaveHelper.h"
#include "services/save/HeroesGamesSaveHelper.h"
#include "services/save/TotalDefeatedBossesSaveHelper.h"

namespace interface {

namespace {

void setText(const engine::ObjectRef& ref, const std::string& text) {
  if (auto* label = componentOf<engine::ui::Text>(ref)) label->text = text;
}

void onClick(const engine::ObjectRef& ref, std::function<void()> handler) {
  if (auto* button = componentOf<engine::ui::Button>(ref)) button->AddListener(std::move(handler));
}

// The text of the template's Description, read without making a copy of the hero.
std::string descriptionOf(const engine::Template* prefab) {
  // A missing template or description, or a key that is not a string, gives an empty text.
  auto key = prefab ? prefab->field("Description", "descriptionId") : std::nullopt;
  return key && key->is_string() ? services::Lang::Str(key->get<std::string>()) : "";
}

}  // namespace

void HeroMenu::awake() {
  Menu<HeroMenu>::awake();
  onClick(chooseButton, [this] { SelectHero(); });
  onClick(closeButton, [this] { CloseMenu(); });
}

void HeroMenu::Show(HeroFigure& shown) {
  Open();
  // Open does not guarantee an open screen, and there is then nothing to fill.
  if (!instance || !IsOpen()) return;
  instance->Init(shown);
}

void HeroMenu::Init(HeroFigure& shown) {
  figure = &shown;
  // CloseAfterAnimation leaves the flag true; without this reset the next showing would ignore its
  // close button and the back key.
  closing_ = false;
  if (auto* image = componentOf<engine::ui::Image>(heroImage)) image->sprite = shown.HeroSprite();
  if (auto* bannerImage = componentOf<engine::ui::Image>(banner)) bannerImage->color = shown.HeroColor();
  const std::string heroId = shown.HeroId();
  // The language key is built from the id: a hero with the id knight would be looked up as
  // knight_name.
  setText(heroTitle, services::Lang::Str(heroId + "_name"));
  setText(specialSkills, descriptionOf(shown.HeroPrefab().get()));
  ShowRecords(heroId);
}

void HeroMenu::ShowRecords(const std::string& heroId) {
  using services::Lang;
  const int runs = services::HeroesGamesSaveHelper::NumGames(heroId);
  // The count is passed twice, as text for the argument list and as a number.
  setText(numGamesText, Lang::StrPlural("hero_num_games", {std::to_string(runs)}, runs));
  // Prestige is the length of this hero's defeated boss list, while the victories below come from
  // a separate total.
  const int prestige = static_cast<int>(services::DefeatedBossSaveHelper(heroId).DefeatedBoss().size());
  setText(prestigeNumber, std::to_string(prestige));
  setText(prestigeText, Lang::StrPlural("hero_prestige_text", {std::to_string(prestige)}, prestige));
  const int victories = services::TotalDefeatedBossesSaveHelper(heroId).TotalBossesDefeated();
  setText(totalBossText, Lang::StrPlural("hero_total_bosses_text", {std::to_string(victories)}, victories));
}

void HeroMenu::SelectHero() {
  // The handle is empty if the figure is gone; the screen then just closes. Select comes before
  // CloseMenu, so the choice is saved without waiting for the animation.
  if (HeroFigure* shown = figure.get()) shown->Select();
  CloseMenu();
}

void HeroMenu::CloseMenu() {
  // closing_ covers the wait for the animation, IsClosing a close that the menu itself has begun.
  if (closing_ || IsClosing()) return;
  closing_ = true;
  PlayScreenSound(closeSound);
  if (auto* closeAnimation = componentOf<engine::Animator>(animator)) closeAnimation->setTrigger("Close");
  startRoutine(CloseAfterAnimation());
}

void HeroMenu::OnBackPressed() {
  if (!closing_) Close();
}

engine::Routine HeroMenu::CloseAfterAnimation() {
  // The wait is a constant and does not ask the Animator: an animation longer than kCloseSeconds
  // would still be running when Close is called.
  co_await engine::WaitSeconds{kCloseSeconds};
  Close();
}

}  // namespace interface
