#pragma once
#include <string>

namespace engine {

// The language the player's system is set to, as the environment of the process tells it.
class DeviceLanguage {
 public:
  // The lower-case language part of the locale ("fr" for "fr_CA.UTF-8"); empty when the
  // system says nothing or names the plain C locale.
  static std::string code();
  // The language part of one locale or LANGUAGE value; empty for "", "C" and "POSIX".
  static std::string languageOf(const std::string& locale);
};

}  // namespace engine
