#pragma once

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/ObjectRef.h"
#include "engine/sound/SoundLibrary.h"

namespace interface {

// The box collection's scene: its music and prompt, and the way back home (the back button,
// or the back key when no screen of the scene is there to take it).
class BoxesController : public engine::Component {
 public:
  static constexpr const char* kTutorialId = "Boxes";

  engine::ClipRef music;
  engine::ObjectRef loadingHomePanel;
  engine::ObjectRef backButton;  // an object with a Button
  bool isLoading = false;

  void Home();

  static void describeFields(engine::Fields<BoxesController>& f) {
    f.add("music", &BoxesController::music)
        .add("loadingHomePanel", &BoxesController::loadingHomePanel)
        .add("backButton", &BoxesController::backButton);
  }

 protected:
  void awake() override;
  void start() override;
  void update() override;
};

}  // namespace interface
