#pragma once
#include <string>

#include "engine/objects/ComponentRegistry.h"

namespace services {

// Puts the text of one key into the rich-text label of its object, once, when the object is
// created; it does not follow later changes.
class RichTextTranslateText : public engine::Component {
 public:
  std::string langID;
  bool uppercase = false;

  // The text the label gets; upper-casing leaves the rich-text tags as written.
  std::string LabelText() const;

  static void describeFields(engine::Fields<RichTextTranslateText>& f) {
    f.add("langID", &RichTextTranslateText::langID).add("uppercase", &RichTextTranslateText::uppercase);
  }

 protected:
  void awake() override;
};

}  // namespace services
