/*
 * Small helpers that let the decision screens reach the sound manager, the hero and their own
 * buttons. Each copes with the thing it looks for being absent, so screens can call them without
 * checking first, though hero may return null.
 */
#include "interface/decisions/DecisionSupport.h"

#include "engine/base/Log.h"
#include "engine/objects/Object.h"
#include "engine/ui/Button.h"
#include "services/SoundManager.h"
#include "turn/GameController.h"

namespace interface::decisions {

void playOnce(const engine::ClipRef& clip) {
  if (!clip) return;
  if (auto* sound = services::SoundManager::instance) sound->PlaySingle(clip.clip);
}

world::InGameEntity* hero() {
  turn::GameController* controller = turn::GameController::instance();
  return controller ? controller->Hero() : nullptr;
}

bool onPress(engine::Object& screen, const std::string& path, std::function<void()> handler) {
  engine::Object* node = screen.findByPath(path);
  auto* button = node ? node->getComponent<engine::ui::Button>() : nullptr;
  if (!button) {
    // The screen stays usable without the button; only this handler is never attached.
    engine::Log::error(screen.name + ": no button at \"" + path + "\"");
    return false;
  }
  button->AddListener(std::move(handler));
  return true;
}

}  // namespace interface::decisions
