#pragma once
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Handle.h"
#include "engine/objects/ObjectRef.h"
#include "engine/objects/Signal.h"
#include "engine/sound/SoundLibrary.h"

namespace interface {

class HeroFigure;

// The hero collection: marks which heroes are playable and which one is current, saves the
// hero chosen, and goes back home by its back button or the back key.
class CollectionController : public engine::Component {
 public:
  static constexpr const char* kScreenName = "Heroes";

  engine::ClipRef music;
  std::vector<engine::ObjectRef> heroes;  // objects with a HeroFigure, in order
  engine::ObjectRef loadingHomePanel;     // shown while home loads
  engine::ObjectRef backButton;
  bool isLoading = false;
  engine::Handle<HeroFigure> heroFigureSelected;

  // The collection scene's controller; none outside it.
  static inline CollectionController* instance = nullptr;

  // The figure's hero becomes the current one, and his figure the marked one.
  void OnHeroSelected(HeroFigure* figure);
  // Back home, once.
  void Home();
  std::vector<HeroFigure*> Figures() const;

  static void describeFields(engine::Fields<CollectionController>& f) {
    f.add("music", &CollectionController::music)
        .add("heroes", &CollectionController::heroes)
        .add("loadingHomePanel", &CollectionController::loadingHomePanel)
        .add("backButton", &CollectionController::backButton);
  }

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void MarkFigures();

  engine::ScopedConnection<HeroFigure*> selection_;
};

}  // namespace interface
