#pragma once
#include <string>

#include "engine/objects/ComponentRegistry.h"

namespace services {

// Puts the text of one key into the label of its object (an interface Text, else a
// TextRenderer), once, when
// the object is created; it does not follow later changes.
class TranslateText : public engine::Component {
 public:
  std::string langID;
  bool uppercase = false;
  int lineBreak = 0;  // newlines put before the text

  // The text the label gets.
  std::string LabelText() const;

  static void describeFields(engine::Fields<TranslateText>& f) {
    f.add("langID", &TranslateText::langID).add("uppercase", &TranslateText::uppercase).add("lineBreak", &TranslateText::lineBreak);
  }

 protected:
  void awake() override;
};

}  // namespace services
