#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Handle.h"

namespace engine {
class TextRenderer;
}

namespace interface {

// A floating text over the board: it fades by 3 of 255 each frame and is gone after 85 frames.
class TextInGame : public engine::Component {
 public:
  static constexpr int kFadeStep = 3;

  engine::TextRenderer* Text() const { return text.get(); }

 protected:
  void awake() override;
  void update() override;

 private:
  engine::Handle<engine::TextRenderer> text;
  int alpha = 255 + kFadeStep;
};

}  // namespace interface
