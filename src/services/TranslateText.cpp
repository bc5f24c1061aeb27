/*
 * Looks up a key's text, shapes it and writes it to the object's label, logging an error when
 * there is none.
 */
#include "services/TranslateText.h"

#include "engine/base/Log.h"
#include "engine/base/TextCase.h"
#include "engine/drawing/TextRenderer.h"
#include "engine/ui/Text.h"
#include "services/Lang.h"

namespace services {

std::string TranslateText::LabelText() const {
  std::string text = Lang::Str(langID);
  if (uppercase) text = engine::upperCase(text);
  // A negative count would convert to a huge unsigned length, so it is treated as 0; 2 gives two
  // newlines before the text.
  return std::string(lineBreak > 0 ? lineBreak : 0, '\n') + text;
}

void TranslateText::awake() {
  if (auto* uiLabel = object()->getComponent<engine::ui::Text>()) {
    uiLabel->text = LabelText();
    return;
  }
  auto* label = object()->getComponent<engine::TextRenderer>();
  if (!label) {
    engine::Log::error("TranslateText on \"" + object()->name + "\": no label for the text of " + langID);
    return;
  }
  label->text = LabelText();
}

}  // namespace services
