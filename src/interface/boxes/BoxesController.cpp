/*
 * Ties the scene to the shared helpers for entering and leaving a collection. The back button and
 * the back key polled in update both end in Home, which passes on the scene's loading flag and
 * panel.
 */
#include "interface/boxes/BoxesController.h"

#include "engine/ui/Button.h"
#include "interface/CollectionScene.h"
#include "interface/WidgetRefs.h"
#include "services/TutorialManager.h"

namespace interface {

void BoxesController::awake() {
  if (auto* back = componentOf<engine::ui::Button>(backButton)) back->AddListener([this] { Home(); });
}

void BoxesController::start() {
  EnterCollection("Boxes", music);
  if (auto* tutorials = services::TutorialManager::instance) tutorials->DisplayTutorial(kTutorialId);
}

void BoxesController::update() {
  if (BackKeyLeavesCollection()) Home();
}

void BoxesController::Home() { LeaveCollectionForHome(*this, isLoading, loadingHomePanel); }

}  // namespace interface
