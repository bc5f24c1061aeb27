/*
 * Looks up a text by key when the object wakes and writes it into the label beside it, upper-cased
 * on request.
 */
#include "services/RichTextTranslateText.h"

#include "engine/base/Log.h"
#include "engine/base/TextCase.h"
#include "engine/ui/Text.h"
#include "services/Lang.h"

namespace services {

std::string RichTextTranslateText::LabelText() const {
  std::string text = Lang::Str(langID);
  return uppercase ? engine::upperCaseRichText(text) : text;
}

void RichTextTranslateText::awake() {
  auto* label = object()->getComponent<engine::ui::Text>();
  // A label with rich text switched off is refused like a missing one and left unchanged.
  if (!label || !label->richText) {
    engine::Log::error("RichTextTranslateText on \"" + object()->name + "\": no rich-text label for the text of " +
                       langID);
    return;
  }
  label->text = LabelText();
}

}  // namespace services
