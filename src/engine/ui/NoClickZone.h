#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

// Keeps board touches off a part of the interface: it tags its object "NoClickZone" and fits a
// BoxCollider2D of the object over its rect in the world, seen through the main camera, in
// front of the board (at world depth `depth`). The board ignores a touch whose frontmost
// collider is such a zone.
class NoClickZone : public Component {
 public:
  static constexpr const char* kTag = "NoClickZone";
  float depth = -1;

  // Fits the collider now; done every frame the rect or the screen changed.
  void fit();
  bool isAtRest() const override;

  static void describeFields(Fields<NoClickZone>& f) { f.add("depth", &NoClickZone::depth); }

 protected:
  void awake() override;
  void update() override;

 private:
  UiRect fittedRect_;
  int fittedWidth_ = 0, fittedHeight_ = 0;
  bool fitted_ = false;
};

}  // namespace engine::ui
