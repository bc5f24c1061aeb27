#pragma once
#include <optional>
#include <string>
#include <vector>

namespace services {

struct LangEntry {
  std::string key;
  std::string text;
};

// One language file of the content pack: "Lang/<code>.xml", whose root element holds an
// element named like the code; each child element of that one is a key with its text.
class LangFile {
 public:
  static std::string path(const std::string& code);

  // The language's entries in file order. None, with the error logged, when the file is
  // missing or not well-formed XML, or when it has no element for the code.
  static std::optional<std::vector<LangEntry>> read(const std::string& code);
  // The same from XML text already read; source names the file in the messages.
  static std::optional<std::vector<LangEntry>> parse(const std::string& xml,
                                                     const std::string& code,
                                                     const std::string& source);
};

}  // namespace services
