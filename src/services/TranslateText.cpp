#include "services/TranslateText.h"

#include "engine/TextCase.h"
#include "services/Lang.h"

namespace services {

std::string TranslateText::LabelText() const {
  std::string text = Lang::Str(langID);
  if (uppercase) text = engine::upperCase(text);
  return std::string(lineBreak > 0 ? lineBreak : 0, '\n') + text;
}

}  // namespace services
