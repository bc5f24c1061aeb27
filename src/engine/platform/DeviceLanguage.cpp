#include "engine/platform/DeviceLanguage.h"

#include <cctype>
#include <cstdlib>

namespace engine {

namespace {
std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The locale that decides messages: LC_ALL, then LC_MESSAGES, then LANG.
std::string messagesLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (std::string value = environment(name); !value.empty()) return value;
  return "";
}

bool isPlainLocale(const std::string& locale) {
  std::string base = locale.substr(0, locale.find_first_of(".@"));
  return base == "C" || base == "POSIX";
}
}  // namespace

std::string DeviceLanguage::languageOf(const std::string& locale) {
  if (isPlainLocale(locale)) return "";
  std::string language = locale.substr(0, locale.find_first_of("_-.@:"));
  for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return language;
}

std::string DeviceLanguage::code() {
  std::string locale = messagesLocale();
  // LANGUAGE is a list of preferences ("fr:en"); as in gettext, a plain C locale overrides it.
  if (!isPlainLocale(locale)) {
    std::string preferred = environment("LANGUAGE");
    preferred = preferred.substr(0, preferred.find(':'));
    if (!preferred.empty()) return languageOf(preferred);
  }
  return languageOf(locale);
}

}  // namespace engine
