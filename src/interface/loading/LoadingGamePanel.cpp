/*
 * Takes a scene change through a chain of timed steps: pop in, load, close the window, darken,
 * activate. Each tween's completion starts the next step, while progress reports from
 * SceneLoaderHelper feed the bar and trigger the closing. Without a popup the tweens are skipped
 * and the chain goes straight on.
 */
#include "interface/loading/LoadingGamePanel.h"

#include "interface/hud/ProgressBar.h"

#include "engine/drawing/Animator.h"
#include "engine/objects/Runtime.h"
#include "engine/ui/Image.h"
#include "interface/ScreenSound.h"
#include "interface/hud/ProgressBar.h"
#include "interface/loading/SceneLoaderHelper.h"

namespace interface {

void LoadingGamePanel::onEnable() {
  if (subscribed_) return;
  progressConnection_ = SceneLoaderHelper::OnLoadProgress.connect([this](float percent) { OnLoadProgress(percent); });
  subscribed_ = true;
}

void LoadingGamePanel::onDisable() {
  if (!subscribed_) return;
  SceneLoaderHelper::OnLoadProgress.disconnect(progressConnection_);
  subscribed_ = false;
}

void LoadingGamePanel::start() { startRoutine(PopIn()); }

engine::Routine LoadingGamePanel::PopIn() {
  co_await engine::WaitSeconds{kPopInDelay};
  engine::Object* window = popup.get();
  if (!window) {
    LoadGame();
    co_return;
  }
  // The full size is read before the window shrinks to nothing, as it is the tween's target.
  const engine::Vec3 size = window->localScale;
  window->localScale = {0, 0, size.z};
  // The tween may finish after the panel is gone; the handle then gives null and nothing is
  // loaded.
  engine::Handle<LoadingGamePanel> self(this);
  engine::tweens().scale(*window, size, kPopInSeconds).ease(engine::Ease::OutBounce).onComplete([self] {
    if (auto* panel = self.get()) panel->LoadGame();
  });
  window->setActive(true);
  PlayScreenSound(popupSound);
}

void LoadingGamePanel::LoadGame() { SceneLoaderHelper::Load(*this, loadSceneId); }

float LoadingGamePanel::Progress() const {
  engine::Object* bar = progressBar.get();
  if (!bar) return 0;
  // The value the bar is heading for, which may be ahead of what it shows.
  if (auto* growing = bar->getComponent<ProgressBar>()) return growing->TargetValue();
  auto* image = bar->getComponent<engine::ui::Image>();
  return image ? image->fillAmount : 0;
}

void LoadingGamePanel::OnLoadProgress(float percent) {
  if (engine::Object* bar = progressBar.get()) {
    // Reports come in percent and the bar takes a fraction: 50 becomes 0.5.
    if (auto* growing = bar->getComponent<ProgressBar>()) growing->SetValue(percent / 100);
    else if (auto* image = bar->getComponent<engine::ui::Image>()) image->fillAmount = percent / 100;
  }
  // Only the first report past the mark closes the window; later ones just feed the bar.
  if (percent > kCloseAbovePercent && !closing_) Close();
}

void LoadingGamePanel::Close() {
  // Set before the tween starts, so reports arriving during it cannot start a second one.
  closing_ = true;
  engine::Object* window = popup.get();
  if (!window) {
    LoadScene();
    return;
  }
  engine::Handle<LoadingGamePanel> self(this);
  engine::tweens().scale(*window, {0, 0, 0}, kCloseSeconds).ease(engine::Ease::OutQuad).onComplete([self] {
    if (auto* panel = self.get()) panel->LoadScene();
  });
}

void LoadingGamePanel::LoadScene() { startRoutine(HandOver()); }

engine::Routine LoadingGamePanel::HandOver() {
  // Raised before the wait, so the kept home objects are told to go before the new scene is
  // activated; other scenes leave them alone.
  if (loadSceneId == "Game") OnGameSceneLoaded.raise();
  if (auto* animation = object()->getComponent<engine::Animator>()) animation->setTrigger("Darken");
  // Leaves time for the darkening before the switch.
  co_await engine::WaitSeconds{kDarkenSeconds};
  SceneLoaderHelper::ActivateScene();
}

}  // namespace interface
