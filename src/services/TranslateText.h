#pragma once
#include <string>

namespace services {

// Puts the text of one key into the plain label of its object, once, when the object is
// created; it does not follow later changes.
class TranslateText {
 public:
  std::string langID;
  bool uppercase = false;
  int lineBreak = 0;  // newlines put before the text

  // The text the label gets.
  std::string LabelText() const;
};

}  // namespace services
