/*
 * Shows tutorial bubbles that already exist in the scene. awake resolves each authored path and
 * maps prompt ids to bubble handles, and the other methods work from that map. DisplayTutorial
 * records the prompt as seen and starts a timer that destroys the bubble, while HideTutorial only
 * shrinks and deactivates it, leaving the destruction to the same timer.
 */
#include "services/TutorialManager.h"

#include "engine/base/Log.h"
#include "engine/time/Routine.h"
#include "engine/objects/Runtime.h"
#include "services/SoundManager.h"
#include "services/save/TutorialSaveHelper.h"

namespace services {

namespace {

engine::Routine destroyLater(engine::Handle<engine::Object> bubble, double seconds) {
  co_await engine::WaitSeconds{seconds};
  // The bubble may have been destroyed during the wait, which empties the handle.
  if (bubble) bubble->destroy();
}

}  // namespace

void from_json(const nlohmann::json& j, TutorialData& data) {
  data.id = j.value("id", std::string());
  data.messageBubble.path = j.value("messageBubble", std::string());
}

engine::Object* TutorialManager::resolve(engine::ObjectRef& ref) const {
  if (ref) return ref.get();
  if (ref.path.empty()) return nullptr;
  engine::Object* root = object();
  while (root->parent()) root = root->parent();
  // Stored in the reference, so a later call returns at the first check without searching.
  ref.object = root->findByPath(ref.path);
  return ref.get();
}

void TutorialManager::awake() {
  instance = this;
  for (TutorialData& data : tutorialData) {
    engine::Object* bubble = resolve(data.messageBubble);
    if (!bubble) {
      engine::Log::error("TutorialManager: the prompt \"" + data.id + "\" has no bubble \"" +
                         data.messageBubble.path + "\"");
      continue;
    }
    if (!tutorialDataDict.emplace(data.id, bubble).second)
      engine::Log::error("TutorialManager: the prompt id \"" + data.id + "\" is given twice; the first one is kept");
  }
}

void TutorialManager::onDestroy() {
  if (instance == this) instance = nullptr;
}

engine::Object* TutorialManager::showing(const std::string& tutorialDataId) const {
  auto found = tutorialDataDict.find(tutorialDataId);
  if (found == tutorialDataDict.end()) return nullptr;
  engine::Object* bubble = found->second.get();
  return bubble && bubble->activeInHierarchy() ? bubble : nullptr;
}

void TutorialManager::DisplayTutorial(const std::string& tutorialDataId) {
  if (TutorialSaveHelper::WasSeen(tutorialDataId)) return;
  auto found = tutorialDataDict.find(tutorialDataId);
  // A prompt refused because another is open is not marked as seen, so a later call can still show
  // it.
  if (found == tutorialDataDict.end() || !found->second || TutorialPopupIsOpen()) return;
  engine::Object& bubble = *found->second;
  // A scene started on its own has no sound manager: the prompt shows silently.
  if (SoundManager::instance && sound) SoundManager::instance->PlaySingle(sound.clip);
  bubble.setActive(true);
  // The punch is given as an offset: a bubble at scale 1, 1, 1 gets 0.5, 0.5, 0.
  engine::tweens().punchScale(bubble, tutorialScale - bubble.localScale, kPunchSeconds);
  TutorialSaveHelper::SaveIsSeen(tutorialDataId);
  startRoutine(destroyLater(found->second, kLifeSeconds));
}

bool TutorialManager::TutorialPopupIsOpen() const {
  for (const auto& [id, bubble] : tutorialDataDict)
    if (bubble && bubble->activeInHierarchy()) return true;
  return false;
}

void TutorialManager::HideTutorial(const std::string& tutorialDataId) {
  engine::Object* bubble = showing(tutorialDataId);
  if (!bubble) return;
  engine::Handle<engine::Object> handle(bubble);
  // A punch still running would change the scale against the shrink.
  engine::tweens().cancelAll(*bubble);
  // The callback holds a handle, not the raw pointer, because the 7 s timer may destroy the bubble
  // during the shrink.
  engine::tweens().scale(*bubble, scaleZero, kHideSeconds).onComplete([handle] {
    if (handle) handle->setActive(false);
  });
}

}  // namespace services
