#include "interface/TextInGame.h"

#include "engine/objects/Object.h"
#include "engine/drawing/TextRenderer.h"

namespace interface {

void TextInGame::awake() {
  text = engine::Handle<engine::TextRenderer>(object()->getComponentInChildren<engine::TextRenderer>());
}

// 255, 252, ... 6, 3: the frame the text is set to 3 is its last.
void TextInGame::update() {
  alpha -= kFadeStep;
  if (auto* label = text.get()) label->color.a = static_cast<float>(alpha) / 255.0f;
  if (alpha <= kFadeStep) object()->destroy();
}

}  // namespace interface
