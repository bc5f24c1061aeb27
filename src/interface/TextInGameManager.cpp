/*
 * Makes one object per message from the floating-text template, under the manager, and starts two
 * tweens on it: a punch in size and a rise. Nothing here destroys the object; the TextInGame it
 * carries does so when its fade ends.
 */
#include "interface/TextInGameManager.h"

#include "engine/base/Log.h"
#include "engine/objects/Object.h"
#include "engine/objects/Resources.h"
#include "engine/objects/Runtime.h"
#include "engine/objects/Template.h"
#include "engine/drawing/TextRenderer.h"
#include "engine/time/Tweens.h"
#include "interface/TextInGame.h"

namespace interface {

namespace {
constexpr float kRise = 2.5f;
constexpr float kRiseSeconds = 2.5f;
constexpr float kPunchSeconds = 1.0f;
}  // namespace

void TextInGameManager::awake() { instance = this; }

void TextInGameManager::onDestroy() {
  // Another manager may have taken the pointer since, and it must then stay.
  if (instance == this) instance = nullptr;
}

void TextInGameManager::DisplayMessage(const std::string& message, engine::Vec3 position, engine::Color colour,
                                       float scale) {
  auto textTemplate = engine::Resources::loadTemplate(floatingText);
  if (!textTemplate) {
    engine::Log::error("The floating-text manager has no template \"" + floatingText + "\"");
    return;
  }
  engine::Object* made = textTemplate->instantiate(object());
  made->localScale = {scale, scale, scale};
  made->setWorldPosition(position);
  auto* floating = made->getComponent<TextInGame>();
  if (!floating) floating = made->addComponent<TextInGame>();
  if (auto* label = floating->Text()) {
    label->text = message;
    label->color = colour;
  }
  auto& tweens = engine::tweens();
  tweens.punchScale(*made, {scale, scale, 0}, kPunchSeconds);
  // A text shown at height 1 heads for 3.5, fastest at the start, unless its fade ends first.
  tweens.moveWorld(*made, {position.x, position.y + kRise, position.z}, kRiseSeconds).ease(engine::Ease::OutQuad);
}

}  // namespace interface
