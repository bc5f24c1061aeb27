#pragma once
#include <string>

namespace services {

// Puts the text of one key into the rich-text label of its object, once, when the object is
// created; it does not follow later changes.
class RichTextTranslateText {
 public:
  std::string langID;
  bool uppercase = false;

  // The text the label gets; upper-casing leaves the rich-text tags as written.
  std::string LabelText() const;
};

}  // namespace services
