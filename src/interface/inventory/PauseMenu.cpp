/*
 * Runs the two ways out of the pause screen, both of which pass through FirstPress and set the
 * clock going again before anything else. Resume closes the screen, and a back press does the same
 * through it. Quit starts the home music and hands over to the scene loader, or closes like Resume
 * when there is no home scene.
 */
#include "interface/inventory/PauseMenu.h"

#include "engine/base/Log.h"
#include "engine/objects/Resources.h"
#include "engine/objects/Runtime.h"
#include "engine/ui/Button.h"
#include "interface/ScreenSound.h"
#include "interface/WidgetRefs.h"
#include "interface/loading/SceneLoaderHelper.h"
#include "services/SoundManager.h"

namespace interface {

void PauseMenu::awake() {
  Menu<PauseMenu>::awake();
  if (auto* button = componentOf<engine::ui::Button>(resumeButton)) button->AddListener([this] { Resume(); });
  if (auto* button = componentOf<engine::ui::Button>(quitButton)) button->AddListener([this] { Quit(); });
}

void PauseMenu::onDestroy() {
  // Covers a screen destroyed without either button having been pressed.
  engine::Time::setTimeScale(1);
  Menu<PauseMenu>::onDestroy();
}

bool PauseMenu::FirstPress() {
  if (btnClicked) return false;
  // Shared by both buttons, so a Quit after a Resume is ignored too.
  btnClicked = true;
  PlayScreenSound(closeSound);
  return true;
}

void PauseMenu::Resume() {
  if (!FirstPress()) return;
  engine::Time::setTimeScale(1);
  Close();
}

void PauseMenu::Quit() {
  if (!FirstPress()) return;
  engine::Time::setTimeScale(1);
  // Without a home scene the run goes on rather than freeze on a screen that takes no press.
  if (!engine::Resources::loadTemplate(std::string("Scenes/") + kHomeScene)) {
    engine::Log::error(std::string("The pause screen cannot quit: there is no ") + kHomeScene + " scene; the run goes on");
    Close();
    return;
  }
  if (auto* sound = services::SoundManager::instance) sound->PlayGameMusic(kHomeMusic, false);
  SceneLoaderHelper::LoadAndActivate(*this, kHomeScene);
}

}  // namespace interface
