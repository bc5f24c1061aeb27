#include "services/RichTextTranslateText.h"

#include "engine/TextCase.h"
#include "services/Lang.h"

namespace services {

std::string RichTextTranslateText::LabelText() const {
  std::string text = Lang::Str(langID);
  return uppercase ? engine::upperCaseRichText(text) : text;
}

}  // namespace services
